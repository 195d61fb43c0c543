#pragma once

#include "database.h"
#include "write_queue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimvale::server {

struct PlayerAuth {
    std::int64_t id = 0;
    std::string name;
    std::string tokenHash;
};

struct PlayerDetails {
    std::string email;
    std::string flagJson;
    std::string title;
};

// Only the fields present are written.
struct DetailsUpdate {
    std::optional<std::string> email;
    std::optional<std::string> title;
    std::optional<double> score;
    std::optional<std::int64_t> ascensions;
};

struct BoardRow {
    std::int64_t position = 0;
    std::string name;
    std::string title;
    double score = 0;
    std::optional<std::int64_t> ascensions;
};

// One kept revision of an account's save record.
struct Backup {
    std::int64_t revision = 0; // the backup's number, unique in the database
    std::int64_t savedAt = 0;  // Unix time
    std::int64_t bytes = 0;
    bool current = false; // the same as the record now stored
};

struct BoardPage {
    std::vector<BoardRow> rows;
    bool playerFound = false;
};

// Accounts, save records and their backups, and the board, in one SQLite file.
// Writes that depend on what was read (the account's token still being the one just
// checked, a name still being free) run inside BEGIN IMMEDIATE.
class PlayerStore {
public:
    static constexpr int kBackupsKept = 10;
    static constexpr int kPageSize = 10;

    explicit PlayerStore(const std::string& path,
                         std::int64_t maxLogBytes = WriteQueue::kDefaultMaxLogBytes);

    std::optional<PlayerAuth> find(std::string_view name);

    enum class Outcome { Done, NameTaken, AccountChanged };

    Outcome add(std::string_view name, std::string_view tokenHash, std::string_view email);
    // The stored record as JSON text; nothing when the account has none yet.
    std::optional<std::string> record(std::int64_t id);
    Outcome saveRecord(const PlayerAuth& who, std::string_view recordJson);
    std::optional<PlayerDetails> details(std::int64_t id);
    Outcome updateDetails(const PlayerAuth& who, const DetailsUpdate& update);
    Outcome updateTokenHash(const PlayerAuth& who, std::string_view newHash);
    Outcome rename(const PlayerAuth& who, std::string_view newName);

    // Newest first.
    std::vector<Backup> backups(std::int64_t id);
    // Makes revision `revision` of account `id` its record again, and keeps that as a new
    // revision, in one transaction. False when the account has no such revision.
    bool restore(std::int64_t id, std::int64_t revision);

    // An offset at or past the end answers the last page.
    BoardPage page(std::int64_t offset);
    // The page with the named player in its middle, or the first page if not found.
    BoardPage pageAround(std::string_view name);

private:
    // Runs `write` for the account `who` if its token is still the one just checked.
    // `bytes`: about how much it stores.
    template <typename Write> Outcome write(const PlayerAuth& who, Write&& write, size_t bytes = 0);
    // The record, and the same as the newest of the account's kept revisions.
    static void storeRecord(Database& db, std::int64_t id, std::int64_t savedAt,
                            std::string_view recordJson);
    std::vector<BoardRow> rowsFrom(Database& db, std::int64_t offset, std::int64_t size);
    // How many places are above the player's; nothing when the account is gone.
    static std::optional<std::int64_t> placesAbove(Database& db, std::int64_t id);

    ConnectionPool pool_; // for reads; WAL lets them run beside the writer
    WriteQueue writes_;
};

} // namespace brimvale::server
