/*
 * Carries each request from the callbacks of libmicrohttpd to GameActions and its reply back. An
 * Exchange follows the request: the daemon's thread gathers the body into it, suspends the
 * connection and posts the action to a worker, which stores the reply and resumes the connection
 * so that the daemon's thread can send it. Actions that need a hash move on to a second pool. On a
 * stop, finishRequestsInFlight has to run before the workers and the daemon are stopped, since
 * requests in flight still need both.
 */
#include "http_exchanges.h"

#include "envelope.h"
#include "game_actions.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <strings.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace brimvale::server {

namespace {

std::string refusalText(unsigned status) {
    if (status == MHD_HTTP_CONTENT_TOO_LARGE) return "The request is too large.";
    if (status == MHD_HTTP_NOT_FOUND) return "There is nothing at this address.";
    if (status == MHD_HTTP_NOT_IMPLEMENTED) return "The request's transfer coding is not served.";
    return "The request was refused.";
}

enum class AfterAnswer { KeepAlive, Close };

MHD_Result answer(MHD_Connection* connection, unsigned status, const std::string& body,
                  AfterAnswer after = AfterAnswer::KeepAlive) {
    // The body is copied because callers pass temporaries, such as the text built in refuse, which
    // are gone before the daemon sends it.
    MHD_Response* response = MHD_create_response_from_buffer(
        body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    if (after == AfterAnswer::Close)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result result = MHD_queue_response(connection, status, response);
    // Drops only this function's reference; a queued response keeps its own until it is sent. It
    // is needed when queueing fails too.
    MHD_destroy_response(response);
    return result;
}

// Every answer carries an envelope, also those refused before reaching an action.
MHD_Result refuse(MHD_Connection* connection, unsigned status,
                  AfterAnswer after = AfterAnswer::KeepAlive) {
    return answer(connection, status, Reply::refused(refusalText(status)).body(), after);
}

// The body's framing as the head declares it. Where a request says two things about where its
// body ends, the daemon believes one of them and a proxy in front may believe the other, so
// the rest of the stream could pass for a request of someone else's: such a request is
// refused and its connection closed.
struct Framing {
    std::vector<std::string> lengths; // every Content-Length value, comma lists split
    std::vector<std::string> codings; // every Transfer-Encoding value, likewise
};

// A text of blanks alone becomes "", which framingProblem refuses when it stands for a length.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Empty items are kept so that they can be refused: "5, 5" gives "5" and "5", while "5," gives "5"
// and "". For the last item comma is npos, and substr cuts the oversized count at the end of the
// list.
void splitInto(std::vector<std::string>& into, std::string_view list) {
    for (size_t start = 0;;) {
        const auto comma = list.find(',', start);
        into.push_back(trimmed(list.substr(start, comma - start)));
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

// MHD_YES asks for the next header; MHD_NO would end the walk early and hide a second, conflicting
// value.
MHD_Result collectFraming(void* framing, MHD_ValueKind, const char* key, const char* value) {
    auto& into = *static_cast<Framing*>(framing);
    if (!value) return MHD_YES;
    if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) splitInto(into.lengths, value);
    if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) splitInto(into.codings, value);
    return MHD_YES;
}

// 0 when the framing can be followed, else the status to refuse it with (the connection then
// closes, since where the request ends is not known).
unsigned framingProblem(MHD_Connection* connection, unsigned long long& declaredLength) {
    Framing framing;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &collectFraming, &framing);
    declaredLength = 0;
    // Repeated lengths pass only when they are the same digits: "5, 5" is accepted, but "5, 05"
    // and "+5" are refused.
    for (const auto& length : framing.lengths) {
        if (length.empty() || length.find_first_not_of("0123456789") != std::string::npos ||
            length != framing.lengths.front())
            return MHD_HTTP_BAD_REQUEST;
        // Eighteen digits always fit in 64 bits. Anything longer counts as the largest value, so
        // it is over the body limit instead of wrapping round to a small number.
        declaredLength =
            length.size() > 18 ? ULLONG_MAX : std::strtoull(length.c_str(), nullptr, 10);
    }
    if (framing.codings.empty()) return 0;
    // "gzip, chunked" makes two codings and is refused here, as is any single coding other than
    // chunked.
    if (framing.codings.size() != 1 || strcasecmp(framing.codings[0].c_str(), "chunked") != 0)
        return MHD_HTTP_NOT_IMPLEMENTED;
    // Chunked together with a Content-Length gives the body two ends, so even a well-formed length
    // is refused.
    return framing.lengths.empty() ? 0 : MHD_HTTP_BAD_REQUEST;
}

// The text stays empty when the daemon gives no address or one of another family.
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

// Finds the record that onConnection stored in the socket context; null when none was stored.
OpenConnections::Connection* openConnectionOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<OpenConnections::Connection*>(info->socket_context) : nullptr;
}

} // namespace

// The usual path is Head, Body, Working, Ready, Answered; a body over the limit goes through
// Oversized instead. No lock guards these fields: while the connection is suspended they belong to
// the pool thread running the action, and otherwise to the daemon's thread.
struct HttpExchanges::Exchange {
    enum class Stage { Head, Body, Oversized, Working, Ready, Answered };
    Stage stage = Stage::Head;
    bool counted = false; // holds a place in inFlight_
    std::string body;
    std::string reply;
};

HttpExchanges::HttpExchanges(GameActions& actions, size_t workers, const char* endpoint,
                             size_t maxBody, OpenConnections::Limits limits, size_t hashingThreads,
                             size_t maxWaitingForHash)
    : actions_(actions), endpoint_(endpoint), maxBody_(maxBody), connections_(limits),
      hashing_(hashingThreads, maxWaitingForHash, TokenHasher::kHashingNiceness),
      workers_(workers) {}

MHD_Result HttpExchanges::onAccept(void* self, const sockaddr* address, socklen_t) {
    return static_cast<HttpExchanges*>(self)->connections_.mayOpen(address) ? MHD_YES : MHD_NO;
}

void HttpExchanges::onConnection(void* self, MHD_Connection* connection, void** socketContext,
                                 MHD_ConnectionNotificationCode what) {
    auto& connections = static_cast<HttpExchanges*>(self)->connections_;
    if (what == MHD_CONNECTION_NOTIFY_STARTED) {
        const auto* fd = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        const auto* from = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        if (fd)
            *socketContext = connections.opened(fd->connect_fd, from ? from->client_addr : nullptr);
    } else {
        connections.closed(static_cast<OpenConnections::Connection*>(*socketContext));
        *socketContext = nullptr;
    }
}

// The daemon hands the returned pointer to onRequest as *context, and onCompleted deletes it.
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

// The daemon calls this several times for one request: with the head, with each piece of the body,
// with a size of 0 at the body's end, and again after a resume. Setting *uploadSize to 0 marks the
// piece as consumed, and MHD_NO drops the connection without an answer.
MHD_Result HttpExchanges::handle(MHD_Connection* connection, const char* url, const char* method,
                                 const char* upload, size_t* uploadSize, Exchange& exchange) {
    using Stage = Exchange::Stage;
    const bool late = connections_.late(openConnectionOf(connection));
    switch (exchange.stage) {
    case Stage::Head: {
        if (stopping_ || late) return MHD_NO;
        // Set ahead of the refusals below, which all leave it so; the two ways on to a body
        // overwrite it.
        exchange.stage = Stage::Answered;
        unsigned long long declaredLength = 0;
        if (const unsigned problem = framingProblem(connection, declaredLength))
            return arrived(connection) ? refuse(connection, problem, AfterAnswer::Close) : MHD_NO;
        if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0 || std::strcmp(url, endpoint_) != 0)
            return arrived(connection) ? refuse(connection, MHD_HTTP_NOT_FOUND) : MHD_NO;
        if (declaredLength > maxBody_) {
            // A client that waits to be asked for its body is answered at once and never
            // asked; the body was not read, so the connection closes. One that sends its body
            // regardless has it read (and dropped) first: closing on a client still sending
            // resets the connection, and the answer is lost with it.
            const char* expect =
                MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_EXPECT);
            if (expect && strcasecmp(expect, "100-continue") == 0)
                return arrived(connection)
                           ? refuse(connection, MHD_HTTP_CONTENT_TOO_LARGE, AfterAnswer::Close)
                           : MHD_NO;
            exchange.stage = Stage::Oversized;
            return MHD_YES;
        }
        exchange.stage = Stage::Body;
        return MHD_YES;
    }
    case Stage::Body:
        if (late) return MHD_NO;
        // A size of 0 marks the end of the body. A request with no body also comes here and runs
        // the action on an empty text.
        if (*uploadSize == 0) return startAction(connection, exchange);
        // A body that grows too large without declaring its length (chunked) is read and
        // dropped likewise.
        if (exchange.body.size() + *uploadSize > maxBody_) {
            exchange.body = std::string();
            exchange.stage = Stage::Oversized;
        } else {
            // The body never passes maxBody_. With a limit of 1,048,576, 1,000,000 bytes held plus
            // 48,576 more still fit; one byte beyond that turns the exchange Oversized.
            exchange.body.append(upload, *uploadSize);
        }
        *uploadSize = 0;
        return MHD_YES;
    case Stage::Oversized:
        if (late) return MHD_NO;
        if (*uploadSize == 0) {
            exchange.stage = Stage::Answered;
            // The body has been read to its end here, so the connection can stay open for another
            // request.
            return arrived(connection) ? refuse(connection, MHD_HTTP_CONTENT_TOO_LARGE) : MHD_NO;
        }
        *uploadSize = 0;
        return MHD_YES;
    // Reached once replyReady has resumed the connection. The status is 200 even when the envelope
    // is a refusal, such as the busy reply. Lateness is not looked at, since the reply is already
    // made.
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
    return connections_.arrived(openConnectionOf(connection));
}

MHD_Result HttpExchanges::startAction(MHD_Connection* connection, Exchange& exchange) {
    if (!arrived(connection)) return MHD_NO;
    {
        // The test and the count share the lock under which finishRequestsInFlight sets stopping_,
        // so a request is either counted before the wait begins or dropped.
        std::lock_guard lock(mutex_);
        if (stopping_) return MHD_NO;
        ++inFlight_;
        exchange.counted = true;
    }
    // The stage and the suspension come before the post, because a worker may finish at once: set
    // later, Working would overwrite Ready, and a suspension after the resume would leave the
    // connection hanging.
    exchange.stage = Exchange::Stage::Working;
    MHD_suspend_connection(connection);
    // The exchange can be held by reference because the daemon does not complete a suspended
    // request, so onCompleted cannot delete it yet.
    workers_.post([this, connection, &exchange, address = clientAddress(connection)] {
        try {
            TokenHasher::NoHashingHere quick;
            exchange.reply = actions_.handle(exchange.body, address).body();
        } catch (const HashNeeded&) {
            // Run again where hashes are waited for; the connection stays suspended.
            if (hashing_.tryPost([this, connection, &exchange, address] {
                    // Starts over from the same body, which is why the body is cleared only in
                    // replyReady. Once this is posted the exchange belongs to the hashing thread,
                    // so the worker returns without touching it again.
                    exchange.reply = actions_.handle(exchange.body, address).body();
                    replyReady(connection, exchange);
                }))
                return;
            // The hashing pool did not take the job, so this worker still holds the exchange and
            // must answer it.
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
    // This has to come last: once resumed, the daemon's thread may send the reply and delete the
    // exchange.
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

// Runs when the daemon is done with the request, not when its action ends, so a stop also waits
// for replies still being sent. Requests refused before startAction were never counted and must
// not lower inFlight_.
void HttpExchanges::finished(MHD_Connection* connection, Exchange& exchange) {
    connections_.answered(openConnectionOf(connection));
    if (!exchange.counted) return;
    std::lock_guard lock(mutex_);
    if (--inFlight_ == 0) idle_.notify_all();
}

// The wait releases the lock so that finished can count down. It gives up after the limit even if
// requests remain, and stopping_ stays set afterwards.
void HttpExchanges::finishRequestsInFlight(std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    idle_.wait_for(lock, limit, [&] { return inFlight_ == 0; });
}

} // namespace brimvale::server
