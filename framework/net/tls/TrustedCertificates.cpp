#include "framework/net/tls/TrustedCertificates.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <string>

#include "framework/testing/SeamState.h"

namespace {
// The certificate in pem that issued certificate; null when none did.
X509* IssuerIn(const std::string& pem, X509* certificate) {
  ERR_set_mark();
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  X509* issuer = nullptr;
  while (!issuer) {
    X509* candidate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    if (!candidate) break;
    if (X509_check_issued(candidate, certificate) == X509_V_OK)
      issuer = candidate;
    else
      X509_free(candidate);
  }
  BIO_free(bio);
  ERR_pop_to_mark();  // the end of the PEM text
  return issuer;
}

// An issuer from the system's store, else among the certificates a test
// trusts, read at each check: one no longer trusted is not found.
int TrustedIssuer(X509** issuer, X509_STORE_CTX* context, X509* certificate) {
  const int found = X509_STORE_CTX_get1_issuer(issuer, context, certificate);
  if (found != 0) return found;
  for (const std::string& pem : Seams::Current().trustedCertificates)
    if ((*issuer = IssuerIn(pem, certificate))) return 1;
  return 0;
}
}  // namespace

bool UseTrustedCertificates(X509_STORE* store) {
  if (X509_STORE_set_default_paths(store) != 1) return false;
  X509_STORE_set_get_issuer(store, TrustedIssuer);
  return true;
}
