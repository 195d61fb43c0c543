#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace brimvale::server::testing {

// Reads (or, to set up a case, writes) a server's database directly, beside the server.
class DatabasePeek {
public:
    explicit DatabasePeek(const std::string& path);
    ~DatabasePeek();
    DatabasePeek(const DatabasePeek&) = delete;
    DatabasePeek& operator=(const DatabasePeek&) = delete;

    // Every row as text; NULL reads as "NULL".
    std::vector<std::vector<std::string>> rows(const std::string& sql);
    std::string value(const std::string& sql);
    void execute(const std::string& sql);
    // Every value of every table, for searching the whole file's content.
    std::vector<std::string> everything();

private:
    sqlite3* db_ = nullptr;
};

} // namespace brimvale::server::testing
