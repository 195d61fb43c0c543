/*
 * Runs SQL against a SQLite file over one connection that lives as long as the object. The other
 * queries go through rows(), which compiles, steps and finalizes a single statement and turns its
 * columns into text; an error from opening, compiling or stepping surfaces as std::runtime_error.
 */
#include "database_peek.h"

#include <sqlite3.h>

#include <stdexcept>

namespace brimvale::server::testing {

DatabasePeek::DatabasePeek(const std::string& path) {
    // Without SQLITE_OPEN_CREATE a missing file is an error, so a wrong path cannot quietly yield
    // a new, empty database.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    // Waits up to ten seconds for a lock held by another connection instead of failing at once
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 10000);
}

DatabasePeek::~DatabasePeek() {
    sqlite3_close_v2(db_);
}

std::vector<std::vector<std::string>> DatabasePeek::rows(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    std::vector<std::vector<std::string>> out;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // The text belongs to the statement and lasts only until the next step, so it is
            // copied into the row.
            const auto* text = sqlite3_column_text(stmt, i);
            row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    return out;
}

// No row at all gives an empty string, while a NULL in the first column gives "NULL".
std::string DatabasePeek::value(const std::string& sql) {
    const auto found = rows(sql);
    return found.empty() || found[0].empty() ? std::string() : found[0][0];
}

void DatabasePeek::execute(const std::string& sql) {
    rows(sql);
}

std::vector<std::string> DatabasePeek::everything() {
    std::vector<std::string> values;
    for (const auto& table : rows("SELECT name FROM sqlite_master WHERE type = 'table'"))
        for (const auto& row : rows("SELECT * FROM \"" + table[0] + "\""))
            values.insert(values.end(), row.begin(), row.end());
    return values;
}

} // namespace brimvale::server::testing
