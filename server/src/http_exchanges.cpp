#include "http_exchanges.h"

#include "envelope.h"
#include "game_actions.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>

namespace brimvale::server {

namespace {

std::string refusalText(unsigned status) {
    if (status == MHD_HTTP_CONTENT_TOO_LARGE) return "The request is too large.";
    if (status == MHD_HTTP_NOT_FOUND) return "There is nothing at this address.";
    return "The request was refused.";
}

MHD_Result answer(MHD_Connection* connection, unsigned status, const std::string& body) {
    MHD_Response* response = MHD_create_response_from_buffer(
        body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result result = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return result;
}

// Every answer carries an envelope, also those refused before reaching an action.
MHD_Result refuse(MHD_Connection* connection, unsigned status) {
    return answer(connection, status, Reply::refused(refusalText(status)).body());
}

std::string clientAddress(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    char text[INET6_ADDRSTRLEN] = "";
    if (!info || !info->client_addr) return text;
    if (info->client_addr->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text,
                  sizeof text);
    else if (info->client_addr->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(info->client_addr)->sin6_addr,
                  text, sizeof text);
    return text;
}

RequestDeadlines::Connection* deadlineOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<RequestDeadlines::Connection*>(info->socket_context) : nullptr;
}

} // namespace

struct HttpExchanges::Exchange {
    enum class Stage { Head, Body, Oversized, Working, Ready, Answered };
    Stage stage = Stage::Head;
    bool counted = false; // holds a place in inFlight_
    std::string body;
    std::string reply;
};

HttpExchanges::HttpExchanges(GameActions& actions, size_t workers, const char* endpoint,
                             size_t maxBody, std::chrono::seconds requestTimeout,
                             size_t hashingThreads, size_t maxWaitingForHash)
    : actions_(actions), endpoint_(endpoint), maxBody_(maxBody), deadlines_(requestTimeout),
      hashing_(hashingThreads, maxWaitingForHash, TokenHasher::kHashingNiceness),
      workers_(workers) {}

void HttpExchanges::onConnection(void* self, MHD_Connection* connection, void** socketContext,
                                 MHD_ConnectionNotificationCode what) {
    auto& deadlines = static_cast<HttpExchanges*>(self)->deadlines_;
    if (what == MHD_CONNECTION_NOTIFY_STARTED) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (info) *socketContext = deadlines.opened(info->connect_fd);
    } else {
        deadlines.closed(static_cast<RequestDeadlines::Connection*>(*socketContext));
        *socketContext = nullptr;
    }
}

void* HttpExchanges::onRequestLine(void*, const char*, MHD_Connection*) {
    return new Exchange;
}

MHD_Result HttpExchanges::onRequest(void* self, MHD_Connection* connection, const char* url,
                                    const char* method, const char*, const char* upload,
                                    size_t* uploadSize, void** context) {
    if (!*context) *context = new Exchange;
    return static_cast<HttpExchanges*>(self)->handle(connection, url, method, upload, uploadSize,
                                                     *static_cast<Exchange*>(*context));
}

MHD_Result HttpExchanges::handle(MHD_Connection* connection, const char* url, const char* method,
                                 const char* upload, size_t* uploadSize, Exchange& exchange) {
    using Stage = Exchange::Stage;
    const bool late = deadlines_.late(deadlineOf(connection));
    switch (exchange.stage) {
    case Stage::Head: {
        if (stopping_ || late) return MHD_NO;
        exchange.stage = Stage::Answered;
        if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0 || std::strcmp(url, endpoint_) != 0)
            return arrived(connection) ? refuse(connection, MHD_HTTP_NOT_FOUND) : MHD_NO;
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                         MHD_HTTP_HEADER_CONTENT_LENGTH);
        // An oversized body is still read (and dropped) so that the client, still
        // sending, gets its answer rather than a reset.
        exchange.stage = length && std::strtoull(length, nullptr, 10) > maxBody_ ? Stage::Oversized
                                                                                 : Stage::Body;
        return MHD_YES;
    }
    case Stage::Body:
        if (late) return MHD_NO;
        if (*uploadSize == 0) return startAction(connection, exchange);
        if (exchange.body.size() + *uploadSize > maxBody_) {
            exchange.body = std::string();
            exchange.stage = Stage::Oversized;
        } else {
            exchange.body.append(upload, *uploadSize);
        }
        *uploadSize = 0;
        return MHD_YES;
    case Stage::Oversized:
        if (late) return MHD_NO;
        if (*uploadSize == 0) {
            exchange.stage = Stage::Answered;
            return arrived(connection) ? refuse(connection, MHD_HTTP_CONTENT_TOO_LARGE) : MHD_NO;
        }
        *uploadSize = 0;
        return MHD_YES;
    case Stage::Ready:
        exchange.stage = Stage::Answered;
        return answer(connection, MHD_HTTP_OK, exchange.reply);
    case Stage::Working:
    case Stage::Answered:
        *uploadSize = 0;
        return MHD_YES;
    }
    return MHD_NO;
}

bool HttpExchanges::arrived(MHD_Connection* connection) {
    return deadlines_.arrived(deadlineOf(connection));
}

MHD_Result HttpExchanges::startAction(MHD_Connection* connection, Exchange& exchange) {
    if (!arrived(connection)) return MHD_NO;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return MHD_NO;
        ++inFlight_;
        exchange.counted = true;
    }
    exchange.stage = Exchange::Stage::Working;
    MHD_suspend_connection(connection);
    workers_.post([this, connection, &exchange, address = clientAddress(connection)] {
        try {
            TokenHasher::NoHashingHere quick;
            exchange.reply = actions_.handle(exchange.body, address).body();
        } catch (const HashNeeded&) {
            // Run again where hashes are waited for; the connection stays suspended.
            if (hashing_.tryPost([this, connection, &exchange, address] {
                    exchange.reply = actions_.handle(exchange.body, address).body();
                    replyReady(connection, exchange);
                }))
                return;
            exchange.reply =
                Reply::refused("The server is busy. Please try again in a moment.").body();
        }
        replyReady(connection, exchange);
    });
    return MHD_YES;
}

void HttpExchanges::replyReady(MHD_Connection* connection, Exchange& exchange) {
    exchange.body.clear();
    exchange.stage = Exchange::Stage::Ready;
    MHD_resume_connection(connection);
}

void HttpExchanges::onCompleted(void* self, MHD_Connection* connection, void** context,
                                MHD_RequestTerminationCode) {
    auto* exchange = static_cast<Exchange*>(*context);
    if (!exchange) return;
    static_cast<HttpExchanges*>(self)->finished(connection, *exchange);
    delete exchange;
    *context = nullptr;
}

void HttpExchanges::finished(MHD_Connection* connection, Exchange& exchange) {
    deadlines_.answered(deadlineOf(connection));
    if (!exchange.counted) return;
    std::lock_guard lock(mutex_);
    if (--inFlight_ == 0) idle_.notify_all();
}

void HttpExchanges::finishRequestsInFlight(std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    idle_.wait_for(lock, limit, [&] { return inFlight_ == 0; });
}

} // namespace brimvale::server
