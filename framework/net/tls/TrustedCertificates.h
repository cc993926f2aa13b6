// The certificates a TLS connection trusts: the system's store, plus those a
// test trusts at the moment of the check (framework/testing/Seams.h).
#pragma once

struct x509_store_st;

// Fills store, the one that every TLS connection uses.
bool UseTrustedCertificates(x509_store_st* store);
