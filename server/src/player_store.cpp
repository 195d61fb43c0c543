#include "player_store.h"

#include "player_name.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace brimvale::server {

namespace {

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " name_key TEXT NOT NULL UNIQUE,"
    " token_hash TEXT NOT NULL,"
    " email TEXT NOT NULL,"
    " flag TEXT NOT NULL DEFAULT '0',"
    " title TEXT NOT NULL DEFAULT '',"
    " score REAL NOT NULL DEFAULT 0,"
    " ascensions INTEGER)",
    "CREATE INDEX IF NOT EXISTS players_by_score ON players(score DESC, name_key)",
    // Kept apart from players so that board reads and detail updates never touch the
    // (large) save records.
    "CREATE TABLE IF NOT EXISTS records ("
    " player_id INTEGER PRIMARY KEY REFERENCES players(id),"
    " saved_at INTEGER NOT NULL,"
    " record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS record_backups ("
    " id INTEGER PRIMARY KEY,"
    " player_id INTEGER NOT NULL REFERENCES players(id),"
    " saved_at INTEGER NOT NULL,"
    " record TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS record_backups_by_player ON record_backups(player_id, id)",
    // The board's size without counting it: the last page needs it on every read.
    "CREATE TABLE IF NOT EXISTS board_size ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " players INTEGER NOT NULL)",
    "INSERT OR IGNORE INTO board_size(id, players) SELECT 1, COUNT(*) FROM players",
    "CREATE TRIGGER IF NOT EXISTS board_size_up AFTER INSERT ON players"
    " BEGIN UPDATE board_size SET players = players + 1 WHERE id = 1; END",
    "CREATE TRIGGER IF NOT EXISTS board_size_down AFTER DELETE ON players"
    " BEGIN UPDATE board_size SET players = players - 1 WHERE id = 1; END",
};

bool hasColumn(Database& db, const char* table, const char* column) {
    auto query = db.prepare("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    query.bind(1, table).bind(2, column);
    return query.step();
}

// Names are told apart by their skeletons (see player_name.h). A database made before one
// of them gets its column, and a skeleton for each name; two stored names with the same
// skeleton keep it only for the first, and the second still signs in by its old key.
void addSkeletonColumn(Database& db, const std::string& column,
                       std::string (*skeletonOf)(std::string_view)) {
    if (!hasColumn(db, "players", column.c_str()))
        db.execute(("ALTER TABLE players ADD COLUMN " + column + " TEXT").c_str());
    db.execute(("CREATE UNIQUE INDEX IF NOT EXISTS players_by_" + column.substr(5) +
                " ON players(" + column + ") WHERE " + column + " IS NOT NULL")
                   .c_str());
    std::vector<std::pair<std::int64_t, std::string>> missing;
    {
        auto query =
            db.prepare(("SELECT id, name FROM players WHERE " + column + " IS NULL").c_str());
        while (query.step())
            missing.emplace_back(query.integer(0), query.text(1));
    }
    for (const auto& [id, name] : missing)
        db.prepare(("UPDATE players SET " + column +
                    " = ?2 WHERE id = ?1 AND NOT EXISTS"
                    " (SELECT 1 FROM players WHERE " +
                    column + " = ?2)")
                       .c_str())
            .bind(1, id)
            .bind(2, skeletonOf(name))
            .run();
}

void addSkeletons(Database& db) {
    addSkeletonColumn(db, "name_skeleton", playerNameSkeleton);
    addSkeletonColumn(db, "name_typed_skeleton", typedNameSkeleton);
}

std::int64_t now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace

PlayerStore::PlayerStore(const std::string& path, std::int64_t maxLogBytes)
    : pool_(path), writes_(path, maxLogBytes) {
    writes_.run([](Database& db) {
        for (const char* sql : kSchema)
            db.execute(sql);
        addSkeletons(db);
        return true;
    });
}

std::optional<PlayerAuth> PlayerStore::find(std::string_view name) {
    auto db = pool_.acquire();
    // The old key first, so a name stored before skeletons signs in as it always did.
    auto byKey = db->prepare("SELECT id, name, token_hash FROM players WHERE name_key = ?1");
    byKey.bind(1, foldPlayerName(name));
    if (byKey.step()) return PlayerAuth{byKey.integer(0), byKey.text(1), byKey.text(2)};
    auto bySkeleton =
        db->prepare("SELECT id, name, token_hash FROM players WHERE name_skeleton = ?1");
    bySkeleton.bind(1, playerNameSkeleton(name));
    if (bySkeleton.step())
        return PlayerAuth{bySkeleton.integer(0), bySkeleton.text(1), bySkeleton.text(2)};
    return std::nullopt;
}

template <typename Write>
PlayerStore::Outcome PlayerStore::write(const PlayerAuth& who, Write&& write, size_t bytes) {
    Outcome outcome = Outcome::AccountChanged;
    writes_.run(
        [&](Database& db) {
            {
                // The token may have changed since it was checked.
                auto check = db.prepare("SELECT 1 FROM players WHERE id = ?1 AND token_hash = ?2");
                check.bind(1, who.id).bind(2, who.tokenHash);
                if (!check.step()) return false;
            }
            outcome = write(db);
            return outcome == Outcome::Done;
        },
        bytes);
    return outcome;
}

PlayerStore::Outcome PlayerStore::add(std::string_view name, std::string_view tokenHash,
                                      std::string_view email) {
    bool added = false;
    writes_.run([&](Database& db) {
        auto insert =
            db.prepare("INSERT INTO players(name, name_key, name_skeleton, name_typed_skeleton,"
                       " token_hash, email) VALUES(?1, ?2, ?3, ?6, ?4, ?5)"
                       " ON CONFLICT DO NOTHING RETURNING id");
        insert.bind(1, name)
            .bind(2, foldPlayerName(name))
            .bind(3, playerNameSkeleton(name))
            .bind(4, tokenHash)
            .bind(5, email)
            .bind(6, typedNameSkeleton(name));
        added = insert.step();
        return added;
    });
    return added ? Outcome::Done : Outcome::NameTaken;
}

std::optional<std::string> PlayerStore::record(std::int64_t id) {
    auto db = pool_.acquire();
    auto query = db->prepare("SELECT record FROM records WHERE player_id = ?1");
    query.bind(1, id);
    if (!query.step()) return std::nullopt;
    return query.text(0);
}

PlayerStore::Outcome PlayerStore::saveRecord(const PlayerAuth& who, std::string_view recordJson) {
    // Stored twice: as the record and as its newest backup.
    return write(
        who,
        [&](Database& db) {
            storeRecord(db, who.id, now(), recordJson);
            return Outcome::Done;
        },
        2 * recordJson.size());
}

void PlayerStore::storeRecord(Database& db, std::int64_t id, std::int64_t savedAt,
                              std::string_view recordJson) {
    db.prepare("INSERT INTO records(player_id, saved_at, record) VALUES(?1, ?2, ?3)"
               " ON CONFLICT(player_id) DO UPDATE"
               " SET saved_at = excluded.saved_at, record = excluded.record")
        .bind(1, id)
        .bind(2, savedAt)
        .bind(3, recordJson)
        .run();
    db.prepare("INSERT INTO record_backups(player_id, saved_at, record) VALUES(?1, ?2, ?3)")
        .bind(1, id)
        .bind(2, savedAt)
        .bind(3, recordJson)
        .run();
    db.prepare("DELETE FROM record_backups WHERE player_id = ?1 AND id <="
               " (SELECT id FROM record_backups WHERE player_id = ?1"
               "  ORDER BY id DESC LIMIT 1 OFFSET ?2)")
        .bind(1, id)
        .bind(2, std::int64_t{kBackupsKept})
        .run();
}

std::vector<Backup> PlayerStore::backups(std::int64_t id) {
    auto db = pool_.acquire();
    auto query =
        db->prepare("SELECT b.id, b.saved_at, length(CAST(b.record AS BLOB)), b.record IS r.record"
                    " FROM record_backups b LEFT JOIN records r ON r.player_id = b.player_id"
                    " WHERE b.player_id = ?1 ORDER BY b.id DESC");
    query.bind(1, id);
    std::vector<Backup> out;
    bool currentSeen = false; // an older revision may hold the same record
    while (query.step()) {
        const bool current = !currentSeen && query.integer(3) != 0;
        currentSeen = currentSeen || current;
        out.push_back({query.integer(0), query.integer(1), query.integer(2), current});
    }
    return out;
}

bool PlayerStore::restore(std::int64_t id, std::int64_t revision) {
    bool restored = false;
    writes_.run([&](Database& db) {
        auto backup =
            db.prepare("SELECT record FROM record_backups WHERE id = ?2 AND player_id = ?1");
        backup.bind(1, id).bind(2, revision);
        if (!backup.step()) return false;
        // Stored as a new revision too, so the record it replaces stays one to go back to.
        storeRecord(db, id, now(), backup.text(0));
        restored = true;
        return true;
    });
    return restored;
}

std::optional<PlayerDetails> PlayerStore::details(std::int64_t id) {
    auto db = pool_.acquire();
    auto query = db->prepare("SELECT email, flag, title FROM players WHERE id = ?1");
    query.bind(1, id);
    if (!query.step()) return std::nullopt;
    return PlayerDetails{query.text(0), query.text(1), query.text(2)};
}

PlayerStore::Outcome PlayerStore::updateDetails(const PlayerAuth& who,
                                                const DetailsUpdate& update) {
    return write(who, [&](Database& db) {
        // A NULL parameter keeps the stored value: only the fields sent are changed.
        auto statement = db.prepare("UPDATE players SET"
                                    " email = COALESCE(?2, email),"
                                    " title = COALESCE(?3, title),"
                                    " score = COALESCE(?4, score),"
                                    " ascensions = COALESCE(?5, ascensions)"
                                    " WHERE id = ?1");
        statement.bind(1, who.id);
        update.email ? statement.bind(2, *update.email) : statement.bindNull(2);
        update.title ? statement.bind(3, *update.title) : statement.bindNull(3);
        update.score ? statement.bind(4, *update.score) : statement.bindNull(4);
        update.ascensions ? statement.bind(5, *update.ascensions) : statement.bindNull(5);
        statement.run();
        return Outcome::Done;
    });
}

PlayerStore::Outcome PlayerStore::updateTokenHash(const PlayerAuth& who, std::string_view newHash) {
    return write(who, [&](Database& db) {
        db.prepare("UPDATE players SET token_hash = ?2 WHERE id = ?1")
            .bind(1, who.id)
            .bind(2, newHash)
            .run();
        return Outcome::Done;
    });
}

PlayerStore::Outcome PlayerStore::rename(const PlayerAuth& who, std::string_view newName) {
    return write(who, [&](Database& db) {
        const std::string key = foldPlayerName(newName);
        const std::string skeleton = playerNameSkeleton(newName);
        const std::string typedSkeleton = typedNameSkeleton(newName);
        {
            auto holder = db.prepare("SELECT id FROM players WHERE name_key = ?1"
                                     " OR name_skeleton = ?2 OR name_typed_skeleton = ?3");
            holder.bind(1, key).bind(2, skeleton).bind(3, typedSkeleton);
            while (holder.step())
                if (holder.integer(0) != who.id) return Outcome::NameTaken;
        }
        db.prepare("UPDATE players SET name = ?2, name_key = ?3, name_skeleton = ?4,"
                   " name_typed_skeleton = ?5 WHERE id = ?1")
            .bind(1, who.id)
            .bind(2, newName)
            .bind(3, key)
            .bind(4, skeleton)
            .bind(5, typedSkeleton)
            .run();
        return Outcome::Done;
    });
}

namespace {

std::int64_t boardSize(Database& db) {
    auto count = db.prepare("SELECT players FROM board_size WHERE id = 1");
    return count.step() ? count.integer(0) : 0;
}

std::int64_t lastPageOffset(std::int64_t size) {
    return std::max<std::int64_t>(0, size - PlayerStore::kPageSize);
}

} // namespace

std::vector<BoardRow> PlayerStore::rowsFrom(Database& db, std::int64_t offset, std::int64_t size) {
    // A page in the lower half of the board is read from its bottom end, so that the
    // last page walks ten index entries rather than the whole board.
    const std::int64_t count =
        std::min<std::int64_t>(kPageSize, std::max<std::int64_t>(0, size - offset));
    const bool fromBottom = offset > size / 2;
    auto query = db.prepare(fromBottom ? "SELECT name, title, score, ascensions FROM players"
                                         " ORDER BY score ASC, name_key DESC LIMIT ?2 OFFSET ?1"
                                       : "SELECT name, title, score, ascensions FROM players"
                                         " ORDER BY score DESC, name_key LIMIT ?2 OFFSET ?1");
    query.bind(1, fromBottom ? size - offset - count : offset).bind(2, count);
    std::vector<BoardRow> rows;
    while (query.step()) {
        BoardRow row{0, query.text(0), query.text(1), query.real(2), std::nullopt};
        if (!query.isNull(3)) row.ascensions = query.integer(3);
        rows.push_back(std::move(row));
    }
    if (fromBottom) std::reverse(rows.begin(), rows.end());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].position = offset + static_cast<std::int64_t>(i) + 1;
    return rows;
}

BoardPage PlayerStore::page(std::int64_t offset) {
    auto db = pool_.acquire();
    Transaction snapshot(*db, Transaction::Kind::Read);
    const std::int64_t size = boardSize(*db);
    offset = std::max<std::int64_t>(0, offset);
    if (offset >= size) offset = lastPageOffset(size);
    BoardPage page{rowsFrom(*db, offset, size), false};
    snapshot.commit();
    return page;
}

BoardPage PlayerStore::pageAround(std::string_view name) {
    const auto found = find(name);
    auto db = pool_.acquire();
    Transaction snapshot(*db, Transaction::Kind::Read);
    std::optional<std::int64_t> placesAbove;
    if (found) {
        auto player = db->prepare("SELECT score, name_key FROM players WHERE id = ?1");
        player.bind(1, found->id);
        if (player.step()) {
            auto above =
                db->prepare("SELECT (SELECT COUNT(*) FROM players WHERE score > ?1)"
                            " + (SELECT COUNT(*) FROM players WHERE score = ?1 AND name_key < ?2)");
            above.bind(1, player.real(0)).bind(2, player.text(1));
            above.step();
            placesAbove = above.integer(0);
        }
    }
    std::int64_t offset = 0;
    if (placesAbove) {
        // Half a page above the player, the rest below, kept inside the board.
        offset = std::max<std::int64_t>(0, *placesAbove - kPageSize / 2);
    }
    const std::int64_t size = boardSize(*db);
    offset = std::min(offset, lastPageOffset(size));
    BoardPage page{rowsFrom(*db, offset, size), placesAbove.has_value()};
    snapshot.commit();
    return page;
}

} // namespace brimvale::server
