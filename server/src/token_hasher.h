#pragma once

#include <semaphore>
#include <string>
#include <string_view>

namespace brimvale::server {

// Thrown when a hash is asked for on a thread that must not wait for one (see
// TokenHasher::NoHashingHere): the request is then run again, from the start, where hashing
// is allowed. Not a std::exception, so that the actions' catch-alls let it through; an
// action does nothing it could not do twice before its first hash (see needHashing()).
struct HashNeeded {};

// Player tokens are kept only as argon2id hashes. The token is already a digest of the
// password, so the hash is there to make a stolen database slow to test guesses against:
// t=2 and 19 MiB (about 20 ms here) is the least the usual guidance accepts, and keeps
// logins quick. At most a few hashes run at once so memory stays bounded under load.
class TokenHasher {
public:
    // Requests that need a hash wait on threads of their own, so that a flood of wrong
    // sign-ins never holds up the world request or a proved save: twice as many threads as
    // hashes may run at once (the rest of such a request, a read or a commit, overlaps
    // another's hash), and at most this many requests waiting for one before the next is
    // told the server is busy.
    static constexpr size_t kMaxWaitingForHash = 512;
    // Hashing threads run at the lowest priority, so that the CPU a flood of guesses takes
    // is what the other requests leave (at 10 the world request's p99 under a flood was
    // about twice what it is at 19); they still get their share when the others wait.
    static constexpr int kHashingNiceness = 19;
    static size_t concurrentHashes();
    static size_t hashingThreads() { return 2 * concurrentHashes(); }

    // While one lives, a hash asked for on this thread throws HashNeeded instead.
    class NoHashingHere {
    public:
        NoHashingHere();
        ~NoHashingHere();
        NoHashingHere(const NoHashingHere&) = delete;
        NoHashingHere& operator=(const NoHashingHere&) = delete;

    private:
        bool before_;
    };
    // Throws HashNeeded where hashing is not allowed: called by an action that will hash
    // later, before a step that must not run twice.
    static void needHashing();

    TokenHasher();

    std::string hash(std::string_view token);
    bool verify(const std::string& storedHash, std::string_view token);

private:
    std::counting_semaphore<64> slots_;
};

} // namespace brimvale::server
