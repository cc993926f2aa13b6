/*
 * Maps an HTTP status code to its reason text with one exact switch; the download log prints the
 * result after the code, as "404:Not Found".
 */
#include "main_window/ErrorUtilities.h"

namespace ErrorUtilities {

std::string GetHTTPStatus(int code) {
  // The wording follows the older HTTP/1.0-era texts on purpose
  // ("Moved Temporarily", "Server Error", "Out of Resources", ...).
  switch (code) {
    // Codes missing from the cases, such as 416, 418 or a negative value, reach default.
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "Non-Authoritative Information";
    case 204: return "No Content";
    case 205: return "Reset Content";
    case 206: return "Partial Content";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Moved Temporarily";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 305: return "Use Proxy";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Time-Out";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Request Entity Too Large";
    case 414: return "Request-URL Too Large";
    case 415: return "Unsupported Media Type";
    case 500: return "Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Out of Resources";
    case 504: return "Gateway Time-Out";
    case 505: return "HTTP Version not supported";
    // The empty text leaves a log line such as "418:", the code with nothing after the colon.
    default: return "";
  }
}

}  // namespace ErrorUtilities
