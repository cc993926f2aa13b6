/*
 * Provides two independent helpers for raw-socket test servers: one binds a listening socket on
 * loopback and reports its port, and the other loads a PEM certificate and key into an OpenSSL
 * context.
 */
#include "tests/support/RawServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

int ListenOnLoopback(int& port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  // SO_REUSEADDR lets the port be bound again while earlier connections on it linger, as happens
  // when a server restarts on the same port.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t length = sizeof address;
  // On any failure the socket is closed and -1 is returned, with port left unchanged.
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener, 16) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener >= 0) close(listener);
    return -1;
  }
  // getsockname reads back the port, which is the one the kernel picked when 0 was asked for.
  port = ntohs(address.sin_port);
  return listener;
}

bool UseServerKeys(SSL_CTX* context, const std::string& certificatePem, const std::string& keyPem) {
  BIO* certificateBio = BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size()));
  BIO* keyBio = BIO_new_mem_buf(keyPem.data(), static_cast<int>(keyPem.size()));
  X509* certificate = PEM_read_bio_X509(certificateBio, nullptr, nullptr, nullptr);
  EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
  // SSL_CTX_use_PrivateKey checks the key against the certificate loaded just before it, so a key
  // that does not match gives false.
  const bool ok = certificate && key && SSL_CTX_use_certificate(context, certificate) == 1 &&
                  SSL_CTX_use_PrivateKey(context, key) == 1;
  // The context holds its own references, so the local copies are released on every path; the free
  // functions accept null.
  X509_free(certificate);
  EVP_PKEY_free(key);
  BIO_free(certificateBio);
  BIO_free(keyBio);
  return ok;
}
