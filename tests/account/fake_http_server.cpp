/*
 * Runs an HTTP or HTTPS server on the loopback address from the test's own event loop. Bytes
 * gather in one buffer per socket until a whole request is present; it is then stored, and its
 * index is what onRequest, answer and hangUp work with. A stored request holds its socket through
 * a QPointer, because the connection may close and be deleted first.
 */
#include "fake_http_server.h"

#include <QJsonDocument>
#include <QSslServer>

namespace testing_support {

QJsonObject FakeHttpServer::Request::json() const {
    return QJsonDocument::fromJson(body).object();
}

FakeHttpServer::FakeHttpServer() : listener_(std::make_unique<QTcpServer>()) {
    listen();
}

FakeHttpServer::FakeHttpServer(const QSslConfiguration& tls) {
    auto secure = std::make_unique<QSslServer>();
    secure->setSslConfiguration(tls);
    listener_ = std::move(secure);
    listen();
}

void FakeHttpServer::listen() {
    // Port 0 lets the system choose a free port, which address() reads back.
    listener_->listen(QHostAddress::LocalHost, 0);
    // For HTTPS a connection is pending only once its handshake is done.
    connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = listener_->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                pending_.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QString FakeHttpServer::address() const {
    if (qobject_cast<QSslServer*>(listener_.get()))
        return QStringLiteral("https://127.0.0.1:%1").arg(listener_->serverPort());
    return QStringLiteral("http://127.0.0.1:%1").arg(listener_->serverPort());
}

void FakeHttpServer::readFrom(QTcpSocket* socket) {
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    // A request can arrive in pieces; what came so far stays buffered for the next readyRead.
    if (headerEnd < 0) return;
    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] =
                lines[i].mid(colon + 1).trimmed();
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's length: headers ending at 100 with a 20-byte body need 124 bytes.
    if (buffer.size() < headerEnd + 4 + length) return;
    request.body = buffer.mid(headerEnd + 4, length);
    request.socket = socket;
    // Must come before onRequest, since hanging up there removes this buffer from pending_ and
    // ends the reference.
    buffer.clear();
    requests_.append(request);
    if (onRequest) onRequest(int(requests_.size()) - 1);
}

void FakeHttpServer::answer(int index, int status, const QByteArray& body) {
    QTcpSocket* socket = requests_.at(index).socket;
    if (!socket) return;
    socket->write("HTTP/1.1 " + QByteArray::number(status) +
                  " Answer\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

void FakeHttpServer::hangUp(int index) {
    // Drops the connection at once, whereas the disconnectFromHost in answer first sends what is
    // queued.
    if (QTcpSocket* socket = requests_.at(index).socket) socket->abort();
}

} // namespace testing_support
