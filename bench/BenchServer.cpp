// A plain file server for the benchmark, in its own process so that its
// memory is not counted as the program's: HTTP/1.0, one connection at a
// time, each answered from the folder given on the command line and closed.
// Prints its port on the first line of standard output.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
// The path of "GET <target> HTTP/1.0": after the host of an absolute URL.
std::string PathOf(const std::string& head) {
  const auto start = head.find(' ') + 1;
  std::string target = head.substr(start, head.find(' ', start) - start);
  const auto scheme = target.find("://");
  if (scheme != std::string::npos) target = target.substr(target.find('/', scheme + 3));
  return target;
}

void WriteAll(int socket, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = write(socket, bytes.data() + sent, bytes.size() - sent);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

void Serve(int socket, const std::string& root) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = read(socket, buffer, sizeof buffer);
    if (n <= 0) return;
    head.append(buffer, static_cast<size_t>(n));
  }
  const std::string path = root + PathOf(head);
  const int file = path.find("..") == std::string::npos ? open(path.c_str(), O_RDONLY) : -1;
  struct stat info {};
  if (file < 0 || fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    WriteAll(socket, "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    if (file >= 0) close(file);
    return;
  }
  WriteAll(socket, "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                       std::to_string(info.st_size) + "\r\n\r\n");
  off_t offset = 0;
  while (offset < info.st_size)
    if (sendfile(socket, file, &offset, static_cast<size_t>(info.st_size - offset)) <= 0) break;
  close(file);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 64) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return 1;
  std::printf("%d\n", ntohs(address.sin_port));
  std::fflush(stdout);
  for (;;) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) continue;
    Serve(connection, argv[1]);
    close(connection);
  }
}
