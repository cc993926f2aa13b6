// TLS sessions across requests: a connection to a server resumes the
// session of the previous one when the server allows it; a server that does
// not know the session gets a full handshake, and its certificate is checked
// as on any first connection.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <memory>

#include "framework/net/HTTPSocket.h"
#include "tests/net/ClientEvents.h"
#include "tests/support/ResumingTlsServer.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestFiles.h"

namespace {

struct Fetch {
  std::string event;
  std::string session;  // what the server said: "New" or "Reused"; "" without an answer
};

class TlsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    AddTrustedCertificateForTesting(certificates.authorityPem);
    events.Bind(client);
  }

  // Fetches into a fresh file.
  // The certificate for another name is made for the server's key and names
  // it in its subject as "localhost": only the address tells them apart.
  Fetch Get(int port, const std::string& host = "127.0.0.1") {
    const auto path = std::filesystem::path(folder.path().toStdString()) / std::to_string(++files);
    const size_t before = events.events.size();
    client.Get("https://" + host + ":" + std::to_string(port) + "/",
               std::make_shared<FolderItem>(path));
    if (!events.WaitFor(before + 1)) return {"no event", ""};
    return {events.events.back(), FileContent(path).value_or("")};
  }

  const TestCertificates& certificates = TestCertificates::Get();
  QTemporaryDir folder;
  HTTPSocket client;
  ClientEvents events;
  int files = 0;
};

TEST_F(TlsSession, EveryConnectionAfterTheFirstResumes) {
  for (const auto resumption :
       {ResumingTlsServer::Resumption::Tickets, ResumingTlsServer::Resumption::SessionIds}) {
    const char* kind = resumption == ResumingTlsServer::Resumption::Tickets ? "tickets" : "session IDs";
    ResumingTlsServer server(certificates.serverCertificatePem, certificates.serverKeyPem, resumption);
    ASSERT_NE(server.Port(), 0);
    const Fetch first = Get(server.Port());
    EXPECT_EQ(first.event, "DownloadComplete(200)") << kind;
    EXPECT_EQ(first.session, "New") << kind;
    for (int i = 2; i <= 4; ++i) {
      const Fetch next = Get(server.Port());
      EXPECT_EQ(next.event, "DownloadComplete(200)") << kind;
      EXPECT_EQ(next.session, "Reused") << kind << ", connection " << i;
    }
    // Another name for the same server is another server: its session is its own.
    const Fetch byName = Get(server.Port(), "localhost");
    EXPECT_EQ(byName.event, "DownloadComplete(200)") << kind;
    EXPECT_EQ(byName.session, "New") << kind;
  }
}

// After a session with a trusted server, a new server on the same port
// cannot resume it: the handshake is a full one and checks what it presents.
TEST_F(TlsSession, ServerThatCannotResumeIsVerifiedAfresh) {
  struct Case {
    const char* name;
    std::string certificate, key;
    std::string event, session;
  };
  const Case cases[] = {
      {"same certificate", certificates.serverCertificatePem, certificates.serverKeyPem,
       "DownloadComplete(200)", "New"},
      {"certificate for another name", certificates.otherNameCertificatePem,
       certificates.serverKeyPem, ErrorEvent(EPROTO), ""},
      {"untrusted certificate", certificates.rogueCertificatePem, certificates.rogueKeyPem,
       ErrorEvent(EPROTO), ""},
  };
  for (const Case& c : cases) {
    ResumingTlsServer server(certificates.serverCertificatePem, certificates.serverKeyPem);
    ASSERT_NE(server.Port(), 0);
    ASSERT_EQ(Get(server.Port()).event, "DownloadComplete(200)") << c.name;
    server.Restart(c.certificate, c.key);
    ASSERT_NE(server.Port(), 0) << c.name << ": the server did not start again";
    const Fetch next = Get(server.Port());
    EXPECT_EQ(next.event, c.event) << c.name;
    EXPECT_EQ(next.session, c.session) << c.name;
  }
}

TEST_F(TlsSession, FailedVerificationLeavesNoSessionToResume) {
  ResumingTlsServer server(certificates.otherNameCertificatePem, certificates.serverKeyPem);
  ASSERT_NE(server.Port(), 0);
  EXPECT_EQ(Get(server.Port()).event, ErrorEvent(EPROTO));
  EXPECT_EQ(Get(server.Port()).event, ErrorEvent(EPROTO));
}

// Qt's own TLS server keeps no sessions across connections: every request
// offers the previous session and is served after a full handshake.
TEST_F(TlsSession, ServerWithoutResumptionServesEveryRequest) {
  ScriptedServer server;
  server.UseTls(certificates.serverCertificatePem, certificates.serverKeyPem);
  server.Respond("HTTP/1.0 200 OK\r\n\r\nbody");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Get(server.Port()).event, "DownloadComplete(200)");
  EXPECT_EQ(server.Connections(), 3);
}

}  // namespace
