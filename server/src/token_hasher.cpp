/*
 * Hashes and checks tokens with libsodium's argon2id while a semaphore limits how many run at
 * once. Both operations first ask a per-thread flag whether hashing is allowed, then hold a slot
 * for as long as they compute.
 */
#include "token_hasher.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace brimvale::server {

namespace {

constexpr unsigned long long kOpsLimit = 2;
constexpr size_t kMemLimit = size_t{19} << 20;

thread_local bool noHashingHere = false;

class Slot {
public:
    // Blocks until a slot is free; the destructor gives it back even when hashing throws.
    explicit Slot(std::counting_semaphore<64>& slots) : slots_(slots) { slots_.acquire(); }
    ~Slot() { slots_.release(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    std::counting_semaphore<64>& slots_;
};

} // namespace

size_t TokenHasher::concurrentHashes() {
    // Six hardware threads give 3 and sixteen give 4; one, or an unknown count reported as 0,
    // gives 1, so hashing can always proceed.
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
}

TokenHasher::NoHashingHere::NoHashingHere() : before_(noHashingHere) {
    noHashingHere = true;
}

TokenHasher::NoHashingHere::~NoHashingHere() {
    // Restoring the earlier value lets guards nest: an inner one ending does not lift the outer
    // one's ban.
    noHashingHere = before_;
}

void TokenHasher::needHashing() {
    if (noHashingHere) throw HashNeeded{};
}

TokenHasher::TokenHasher() : slots_(static_cast<std::ptrdiff_t>(concurrentHashes())) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string TokenHasher::hash(std::string_view token) {
    needHashing();
    char out[crypto_pwhash_STRBYTES];
    Slot slot(slots_);
    if (crypto_pwhash_str_alg(out, token.data(), token.size(), kOpsLimit, kMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a token");
    return out;
}

bool TokenHasher::verify(const std::string& storedHash, std::string_view token) {
    needHashing();
    Slot slot(slots_);
    return crypto_pwhash_str_verify(storedHash.c_str(), token.data(), token.size()) == 0;
}

} // namespace brimvale::server
