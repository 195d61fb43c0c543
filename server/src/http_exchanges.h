#pragma once

#include "open_connections.h"
#include "token_hasher.h"
#include "worker_pool.h"

#include <microhttpd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

namespace brimvale::server {

class GameActions;

// The requests of the endpoint as the HTTP daemon hands them over: the body is gathered
// on the daemon's threads, the action runs on a worker (or, when it needs a password hash,
// on a hashing thread) while the connection waits suspended, and the reply envelope goes
// back on the daemon's threads.
class HttpExchanges {
public:
    // A request whose head and body have not all arrived `limits.requestTime` after its
    // connection was ready for it is closed unanswered.
    HttpExchanges(GameActions& actions, size_t workers, const char* endpoint, size_t maxBody,
                  OpenConnections::Limits limits, size_t hashingThreads, size_t maxWaitingForHash);

    static MHD_Result onAccept(void* self, const sockaddr* address, socklen_t length);
    static void onConnection(void* self, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode what);
    static void* onRequestLine(void* self, const char* uri, MHD_Connection* connection);
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* url,
                                const char* method, const char* version, const char* upload,
                                size_t* uploadSize, void** context);
    static void onCompleted(void* self, MHD_Connection* connection, void** context,
                            MHD_RequestTerminationCode why);

    // From now on new requests are closed unanswered; returns once those in flight are
    // answered (or `limit` has passed).
    void finishRequestsInFlight(std::chrono::seconds limit);
    // Runs the actions still queued; their connections are resumed for the daemon to close.
    void stopWorkers() {
        workers_.join();
        hashing_.join(); // last: the workers hand requests on to it
    }

private:
    struct Exchange;
    MHD_Result handle(MHD_Connection* connection, const char* url, const char* method,
                      const char* upload, size_t* uploadSize, Exchange& exchange);
    MHD_Result startAction(MHD_Connection* connection, Exchange& exchange);
    void replyReady(MHD_Connection* connection, Exchange& exchange);
    void finished(MHD_Connection* connection, Exchange& exchange);
    // The request's head and body are whole: an answer may go out, unless it came too late.
    bool arrived(MHD_Connection* connection);

    GameActions& actions_;
    const char* endpoint_;
    size_t maxBody_;
    OpenConnections connections_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable idle_;
    int inFlight_ = 0;
    // The requests that need a password hash, handed on by the workers so that they wait
    // apart from the rest.
    WorkerPool hashing_;
    WorkerPool workers_; // last: joined first, while the rest still stands
};

} // namespace brimvale::server
