// The certificates a TLS connection trusts: the system's store, plus those a
// test has added (AddTrustedCertificateForTesting in HTTPSocket.h).
#pragma once

class QSslConfiguration;

// Sets the trusted certificates and asks for the peer to be verified.
void ApplyTrustedCertificates(QSslConfiguration& configuration);
