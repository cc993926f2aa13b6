/*
 * Fills the store that TLS connections use with the system's default certificates plus PEM text
 * added by tests, and remembers that store. Test text is kept in a list, so a store filled later
 * gets every earlier addition, and later additions go straight into the remembered store.
 */
#include "framework/net/qt/TrustedCertificates.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
X509_STORE*& Store() {
  static X509_STORE* store = nullptr;
  return store;
}

std::vector<std::string>& AddedForTesting() {
  static std::vector<std::string> pems;
  return pems;
}

void Add(X509_STORE* store, const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  // Reads each certificate in the text in turn until one fails to parse.
  while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
    X509_STORE_add_cert(store, certificate);
    X509_free(certificate);
  }
  BIO_free(bio);
  ERR_clear_error();  // the end of the PEM text, or a certificate the store has already
}
}  // namespace

bool UseTrustedCertificates(X509_STORE* store) {
  if (X509_STORE_set_default_paths(store) != 1) return false;
  for (const auto& pem : AddedForTesting()) Add(store, pem);
  Store() = store;
  return true;
}

void AddTrustedCertificateForTesting(const std::string& pem) {
  auto& added = AddedForTesting();
  if (std::find(added.begin(), added.end(), pem) != added.end()) return;
  added.push_back(pem);
  if (Store()) Add(Store(), pem);
}
