// HTTPS with the certificate checked: a server whose certificate nobody vouches for gets
// no request at all.
#include "account/request_channel.h"
#include "account/server_connection.h"
#include "channel_listener.h"
#include "fake_http_server.h"

#include <QFile>
#include <QSslKey>
#include <gtest/gtest.h>

using account::RequestChannel;
using account::ServerConnection;
using account::ServerEndpoint;
using account::ServerReply;
using testing_support::ChannelListener;
using testing_support::FakeHttpServer;

namespace {

QByteArray readTestFile(const char* name) {
    // A file that cannot be opened is reported by name, but the function goes on and returns an
    // empty array, because a fatal assertion cannot be used in a function that returns a value. An
    // empty certificate file then gives a null certificate, which the test checks for first.
    QFile file(QStringLiteral(ACCOUNT_TEST_DATA "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A test certificate for 127.0.0.1, signed by nobody but itself.
const QSslCertificate& selfSigned() {
    static const QSslCertificate certificate(readTestFile("self_signed_cert.pem"));
    return certificate;
}

QSslConfiguration serverTls() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(selfSigned());
    tls.setPrivateKey(QSslKey(readTestFile("self_signed_key.pem"), QSsl::Rsa));
    // This is the server's side: it does not ask the client for a certificate. The client's check
    // of the server is unaffected.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

// Each call builds its own connection and channel, so the second exchange starts afresh under the
// TLS defaults in force at that time. If no completion arrives, an empty one is returned instead
// of indexing an empty list.
ChannelListener::Completion getWorld(FakeHttpServer& https) {
    ServerConnection server(ServerEndpoint::fromAddress(https.address()), "TESTS-123456789");
    RequestChannel world(server, "GetTime", "getWorld", nullptr);
    ChannelListener heard(world);
    EXPECT_TRUE(world.send());
    EXPECT_TRUE(heard.waitFor(1));
    return heard.completions.empty() ? ChannelListener::Completion{} : heard.completions[0];
}

TEST(Https, AnUntrustedCertificateFailsWithTheFixedTextAndSendsNothing) {
    ASSERT_FALSE(selfSigned().isNull());
    FakeHttpServer https(serverTls());
    // The server would answer with success, so a failed completion together with a count of 0
    // means the exchange stopped before any request reached it.
    https.onRequest = [&](int i) { https.answer(i, 200, R"({"success":true})"); };

    const auto untrusted = getWorld(https);
    EXPECT_FALSE(untrusted.success);
    EXPECT_EQ(untrusted.message, ServerReply::kNoAnswerMessage);
    EXPECT_EQ(https.count(), 0);

    // The same server once its certificate is trusted: the refusal above was the check.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(selfSigned());
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto trusted = getWorld(https);
    // The default configuration is shared by the whole process, so it is put back before the
    // expectations; otherwise later tests would trust this certificate too.
    QSslConfiguration::setDefaultConfiguration(before);
    EXPECT_TRUE(trusted.success) << trusted.message.toStdString();
    EXPECT_EQ(https.count(), 1);
}

} // namespace
