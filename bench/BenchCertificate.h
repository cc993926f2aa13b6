// A self-signed certificate for 127.0.0.1 and localhost, made with the
// openssl command for the benchmark's HTTPS server; clients trust it as
// their certificate authority.
#pragma once

#include <filesystem>

struct BenchCertificate {
  std::filesystem::path certificate, key;  // PEM files; empty when openssl failed
};

BenchCertificate MakeBenchCertificate(const std::filesystem::path& folder);
