// A certificate a test trusts counts while its override lives, and no
// longer once the override ends or every seam is reset: an authority that
// signed the server's certificate, or the server's own self-signed one.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <vector>

#include "framework/net/HTTPSocket.h"
#include "framework/testing/Seams.h"
#include "tests/net/ClientEvents.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestCertificates.h"

TEST(TrustedCertificates, ATestsCertificateIsTrustedOnlyWhileItsOverrideLives) {
  const auto& certificates = TestCertificates::Get();
  struct Case {
    const char* what;
    std::string trusted, serverCertificate, serverKey;
  };
  const Case cases[] = {
      {"an authority", certificates.authorityPem, certificates.serverCertificatePem,
       certificates.serverKeyPem},
      {"self-signed", certificates.rogueCertificatePem, certificates.rogueCertificatePem,
       certificates.rogueKeyPem},
  };
  QTemporaryDir folder;
  // A new server for each fetch, so that every handshake is a full one.
  std::vector<std::unique_ptr<ScriptedServer>> servers;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto fetch = [&] {
      auto& server = *servers.emplace_back(std::make_unique<ScriptedServer>());
      server.UseTls(c.serverCertificate, c.serverKey);
      server.Respond("HTTP/1.0 200 OK\r\n\r\nsecure");
      HTTPSocket client;
      ClientEvents events;
      events.Bind(client);
      client.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/a",
                 std::make_shared<FolderItem>(folder.filePath("a").toStdString()));
      return events.WaitFor() ? events.events.front() : "no event";
    };

    {
      const auto trusted = Seams::TrustCertificate(c.trusted);
      EXPECT_EQ(fetch(), "DownloadComplete(200)");
    }
    EXPECT_EQ(fetch(), ErrorEvent(EPROTO));

    const auto trusted = Seams::TrustCertificate(c.trusted);
    EXPECT_EQ(fetch(), "DownloadComplete(200)");
    Seams::ResetAll();
    EXPECT_EQ(fetch(), ErrorEvent(EPROTO));
  }
}
