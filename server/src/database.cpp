/*
 * Wraps SQLite connections, cached statements, transactions and a connection pool, turning SQLite
 * failures into DatabaseError. Database::prepare compiles each SQL text once per connection and
 * lends it out as a Statement, which is bound, stepped and read, then reset when it goes out of
 * scope. Connections carry no lock of their own, so threads take one each through a pool lease.
 * Statements and transactions must end before the lease or Database they came from.
 */
#include "database.h"

#include <sqlite3.h>

namespace brimvale::server {

namespace {

constexpr int kBusyTimeoutMs = 10000;

[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw DatabaseError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

} // namespace

// Resetting ends the statement's hold on its read snapshot even if rows were left unread, and
// clearing the bindings keeps old values out of the next use of the cached statement.
Statement::~Statement() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the viewed text need not
    // outlive it.
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        fail(sqlite3_db_handle(stmt_), "bind");
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
        fail(sqlite3_db_handle(stmt_), "bind");
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK)
        fail(sqlite3_db_handle(stmt_), "bind");
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) fail(sqlite3_db_handle(stmt_), "bind");
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(sqlite3_db_handle(stmt_), "step");
}

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string Statement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count keeps text with embedded zeros whole. NULL reads as an empty string, so
    // callers that must tell the two apart use isNull().
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database(const std::string& path, Access access) {
    const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                  : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    // SQLite usually hands back a handle even on failure. It must be closed here, since the
    // destructor does not run when a constructor throws, and the message is copied first because
    // it belongs to that handle.
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close_v2(db_);
        throw DatabaseError("cannot open database: " + message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Setting the journal mode can write to the file, so a read-only connection stops before it.
    if (access == Access::ReadOnly) return;
    prepare("PRAGMA journal_mode=WAL").run();
    execute("PRAGMA synchronous=FULL");
    execute("PRAGMA foreign_keys=ON");
}

void Database::watchLog() {
    auto pageSize = prepare("PRAGMA page_size");
    pageSize.step();
    frameBytes_ = pageSize.integer(0) + 24; // each frame is a page behind a 24-byte header
    // The hook gets `this`, so the object must stay at one address. SQLite passes the log's total
    // frames after each commit, not the number just added.
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int frames) {
            static_cast<Database*>(self)->logFrames_ = frames;
            return SQLITE_OK;
        },
        this);
}

std::int64_t Database::logBytes() const {
    // With 4096-byte pages a frame is 4120 bytes, so 10 frames give 32 + 41200 = 41232.
    return logFrames_ == 0 ? 0 : 32 + logFrames_ * frameBytes_; // and the log's own header
}

bool Database::checkpoint(Checkpoint mode, std::chrono::milliseconds wait) {
    if (mode == Checkpoint::Passive)
        return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                         nullptr) == SQLITE_OK;
    // RESTART waits through the busy handler, so the caller's limit replaces the usual timeout for
    // this one call; zero means no waiting. The normal timeout is put back before the result is
    // looked at, so failure restores it too.
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (rc != SQLITE_OK) return false;
    // The hook runs only on commits, so the count is cleared by hand here.
    logFrames_ = 0;
    return true;
}

Database::~Database() {
    for (auto& [sql, stmt] : cache_)
        sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);
}

Statement Database::prepare(const char* sql) {
    auto found = cache_.find(sql);
    if (found == cache_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
            SQLITE_OK)
            fail(db_, "prepare");
        found = cache_.emplace(sql, stmt).first;
    }
    // Preparing the same SQL again returns the same underlying statement, so one borrower must be
    // gone before the next asks for it.
    return Statement(found->second);
}

void Database::execute(const char* sql) {
    prepare(sql).run();
}

Transaction::Transaction(Database& db, Kind kind) : db_(db) {
    // If BEGIN throws, the destructor does not run and no ROLLBACK is sent.
    db_.execute(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.execute("ROLLBACK");
    } catch (const DatabaseError&) {
        // The connection already rolled back on its own (for example after SQLITE_FULL).
    }
}

void Transaction::commit() {
    db_.execute("COMMIT");
    // Cleared only after COMMIT succeeds; a failed commit is still rolled back by the destructor.
    open_ = false;
}

ConnectionPool::Lease ConnectionPool::acquire() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto db = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(db));
        }
    }
    // Opened outside the lock, so a slow open does not hold up other threads. The pool sets no
    // limit and grows to the largest number of leases held at once.
    return Lease(*this, std::make_unique<Database>(path_));
}

void ConnectionPool::give(std::unique_ptr<Database> db) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(db));
}

} // namespace brimvale::server
