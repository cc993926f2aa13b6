// The certificates a TLS connection trusts: the system's store, plus those a
// test has added (AddTrustedCertificateForTesting in HTTPSocket.h).
#pragma once

struct x509_store_st;

// Fills store, the one that every TLS connection uses; certificates a test
// adds later go into it too.
bool UseTrustedCertificates(x509_store_st* store);
