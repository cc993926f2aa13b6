/*
 * Make runs the openssl command in a temporary folder to build a self-signed test authority and
 * one server key and request. It signs that request three times under different names, makes a
 * separate self-signed certificate with its own key, and reads the PEM files back into a
 * TestCertificates. Get builds them once per process, on its first call, and afterwards returns
 * the same object.
 */
#include "tests/support/TestCertificates.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
void OpenSSL(const QTemporaryDir& folder, const QStringList& arguments) {
  QProcess openssl;
  openssl.setWorkingDirectory(folder.path());
  openssl.start("openssl", arguments);
  // A failed ASSERT inside a void helper only leaves this helper, so the caller goes on to its
  // next step.
  ASSERT_TRUE(openssl.waitForFinished(60000)) << "openssl did not run";
  // A nonzero exit fails the test and shows openssl's error output.
  ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
}

std::string Read(const QTemporaryDir& folder, const QString& name) {
  QFile file(folder.filePath(name));
  // A file that cannot be read gives an empty string.
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A key and a certificate request, then the certificate itself.
QStringList NewKey(const QString& key) {
  // A new P-256 elliptic-curve key; -nodes leaves it unencrypted so that it loads without a
  // passphrase.
  return {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key};
}

// Signs the server's request with the test authority, for the names given
// in its subjectAltName; without names, it names "localhost" in its subject only.
void Sign(const QTemporaryDir& folder, const QString& certificate, const QByteArray& names) {
  QFile extensions(folder.filePath(certificate + ".ext"));
  QByteArray lines = "extendedKeyUsage=serverAuth\n";
  // With no names, no subjectAltName line is written, so the certificate names localhost in its
  // subject only.
  if (!names.isEmpty()) lines += "subjectAltName=" + names + "\n";
  if (extensions.open(QIODevice::WriteOnly)) extensions.write(lines);
  extensions.close();
  // All three signed certificates come from server.csr, so they share server.key.
  OpenSSL(folder, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                   "-CAcreateserial", "-days", "2", "-out", certificate, "-extfile",
                   certificate + ".ext"});
}

TestCertificates Make() {
  QTemporaryDir folder;
  const QStringList days = {"-days", "2"};
  OpenSSL(folder, QStringList{"req", "-x509"} + NewKey("ca.key") + days +
                      QStringList{"-subj", "/CN=Pelmora Test Authority", "-out", "ca.pem", "-addext",
                                  "basicConstraints=critical,CA:TRUE", "-addext",
                                  "keyUsage=critical,keyCertSign,cRLSign"});
  OpenSSL(folder, QStringList{"req"} + NewKey("server.key") +
                      QStringList{"-subj", "/CN=localhost", "-out", "server.csr"});
  Sign(folder, "server.pem", "IP:127.0.0.1,DNS:localhost");
  Sign(folder, "other.pem", "DNS:other.example");
  Sign(folder, "subject-only.pem", "");
  // This certificate is self-signed rather than issued by the test authority, though it names the
  // same host and address.
  OpenSSL(folder, QStringList{"req", "-x509"} + NewKey("rogue.key") + days +
                      QStringList{"-subj", "/CN=localhost", "-out", "rogue.pem", "-addext",
                                  "subjectAltName=IP:127.0.0.1,DNS:localhost"});
  // The values follow the member order of TestCertificates.
  return {Read(folder, "ca.pem"),    Read(folder, "server.pem"),       Read(folder, "server.key"),
          Read(folder, "other.pem"), Read(folder, "subject-only.pem"), Read(folder, "rogue.pem"),
          Read(folder, "rogue.key")};
}
}  // namespace

const TestCertificates& TestCertificates::Get() {
  // A function-local static is built once, on the first call.
  static const TestCertificates certificates = Make();
  // The check runs on every call, so each test that relies on the certificates fails if they could
  // not be made.
  EXPECT_FALSE(certificates.authorityPem.empty()) << "test certificates could not be made";
  return certificates;
}
