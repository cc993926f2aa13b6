// Certificates made for the tests with the openssl command, once per test
// process, in a temporary folder: a test authority, a server certificate it
// signed for 127.0.0.1 and localhost, one it signed for another name and one
// that names localhost only in its subject's common name, not in its
// subjectAltName (both with the server's key), and a self-signed "rogue"
// certificate nothing trusts.
#pragma once

#include <string>

struct TestCertificates {
  std::string authorityPem;  // to be trusted by the client
  std::string serverCertificatePem, serverKeyPem;
  std::string otherNameCertificatePem;
  std::string subjectOnlyCertificatePem;
  std::string rogueCertificatePem, rogueKeyPem;

  // Makes them on first use; fails the test when openssl is missing.
  static const TestCertificates& Get();
};
