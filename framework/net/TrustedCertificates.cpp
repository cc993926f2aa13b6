/*
 * Adds any certificates that tests registered to a configuration's CA list and requires peer
 * verification. AddTrustedCertificateForTesting parses PEM text into that list for the whole
 * process.
 */
#include "framework/net/TrustedCertificates.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <string>

namespace {
QList<QSslCertificate>& AddedForTesting() {
  static QList<QSslCertificate> certificates;
  return certificates;
}
}  // namespace

void ApplyTrustedCertificates(QSslConfiguration& configuration) {
  if (!AddedForTesting().isEmpty()) configuration.addCaCertificates(AddedForTesting());
  configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
}

void AddTrustedCertificateForTesting(const std::string& pem) {
  // PEM text that parses to no certificate adds nothing.
  AddedForTesting() += QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem);
}
