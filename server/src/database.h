#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brimvale::server {

// Carries SQLite's own error text, which never holds bound values.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cached prepared statement, borrowed for one use: reset and unbound when it goes.
class Statement {
public:
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bindNull(int index);

    bool step(); // true while a row is ready
    void run();  // steps to the end

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt* stmt_;
};

// One connection: WAL, synchronous=FULL, a busy timeout and foreign keys on. Used by one
// thread at a time (see ConnectionPool). A read-only one changes nothing about the file,
// which need not even be a database: the first read says so.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };
    explicit Database(const std::string& path, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement prepare(const char* sql);
    void execute(const char* sql);

    // From now on logBytes() follows this connection's commits. It takes the place of
    // SQLite's automatic checkpoint on this connection.
    void watchLog();
    // The log's length after this connection's last commit.
    std::int64_t logBytes() const;

    enum class Checkpoint { Passive, Restart };
    // Copies the log into the database file. Passive copies what it can without waiting;
    // Restart copies all of it and then waits, up to `wait`, for the readers still on the log,
    // so that the next commit writes the log from its start. False when it could not finish.
    bool checkpoint(Checkpoint mode, std::chrono::milliseconds wait = {});

private:
    sqlite3* db_ = nullptr;
    std::int64_t logFrames_ = 0;
    std::int64_t frameBytes_ = 0;
    std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

// BEGIN IMMEDIATE takes the write lock up front, so a read-check-write cannot be
// overtaken between its read and its write; a deferred one reads one snapshot.
class Transaction {
public:
    enum class Kind { Read, Write };
    Transaction(Database& db, Kind kind);
    ~Transaction(); // rolls back unless committed
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool open_ = true;
};

class ConnectionPool {
public:
    explicit ConnectionPool(std::string path) : path_(std::move(path)) {}

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Database> db)
            : pool_(pool), db_(std::move(db)) {}
        ~Lease() { pool_.give(std::move(db_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Database& operator*() { return *db_; }
        Database* operator->() { return db_.get(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Database> db_;
    };

    Lease acquire();

private:
    void give(std::unique_ptr<Database> db);

    std::string path_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
};

} // namespace brimvale::server
