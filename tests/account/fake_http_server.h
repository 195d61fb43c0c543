#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

namespace testing_support {

// A tiny HTTP/1.1 server on 127.0.0.1 whose answers each test scripts: requests are held
// until the test answers them, answered at once by `onRequest`, or hung up on.
class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QPointer<QTcpSocket> socket;
        QJsonObject json() const;
    };

    FakeHttpServer();
    // Serves HTTPS with this configuration's certificate and key.
    explicit FakeHttpServer(const QSslConfiguration& tls);
    QString address() const; // "http://127.0.0.1:<port>", or "https://127.0.0.1:<port>"
    int count() const { return int(requests_.size()); }
    const Request& request(int index) const { return requests_.at(index); }

    // Called for each complete request; it may answer or hang up at once. Unset: held.
    std::function<void(int index)> onRequest;

    void answer(int index, int status, const QByteArray& body);
    void hangUp(int index);

private:
    void listen();
    void readFrom(QTcpSocket* socket);

    std::unique_ptr<QTcpServer> listener_;
    QMap<QTcpSocket*, QByteArray> pending_;
    QList<Request> requests_;
};

} // namespace testing_support
