#include "bench/BenchCertificate.h"

#include <QProcess>

BenchCertificate MakeBenchCertificate(const std::filesystem::path& folder) {
  const auto certificate = folder / "bench.pem", key = folder / "bench.key";
  QProcess openssl;
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                            "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj",
                            "/CN=Pelmora Bench", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                            "-keyout", QString::fromStdString(key.string()), "-out",
                            QString::fromStdString(certificate.string())});
  // A run that fails or takes over 60 seconds yields empty paths, which callers read as failure.
  if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) return {};
  return {certificate, key};
}
