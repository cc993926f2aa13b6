// The certificates a TLS connection trusts: the system's store, plus those a
// test has added (AddTrustedCertificateForTesting in HTTPSocket.h).
#pragma once

class QSslSocket;

void ApplyTrustedCertificates(QSslSocket& socket);
