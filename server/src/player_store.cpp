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
    // xinfo lists generated columns too.
    auto query = db.prepare("SELECT 1 FROM pragma_table_xinfo(?1) WHERE name = ?2");
    query.bind(1, table).bind(2, column);
    return query.step();
}

// Names are told apart by their skeletons (see player_name.h). A database made before one
// of them gets its column, and a skeleton for each name; two stored names with the same
// skeleton keep it only for the first, and the second still signs in by its old key.
void addSkeletonColumn(Database& db, const std::string& column) {
    if (!hasColumn(db, "players", column.c_str()))
        db.execute(("ALTER TABLE players ADD COLUMN " + column + " TEXT").c_str());
    db.execute(("CREATE UNIQUE INDEX IF NOT EXISTS players_by_" + column.substr(5) +
                " ON players(" + column + ") WHERE " + column + " IS NOT NULL")
                   .c_str());
}

// Gives each name without a skeleton its own where no other name holds it. Run again when a
// rename frees a skeleton, so that the second of two look-alikes stored before the rules
// takes it over and a newcomer cannot take it beside that name. The rows without one are
// found through an index of their own, never by reading the whole table.
void fillSkeletons(Database& db) {
    struct Missing {
        std::int64_t id;
        std::string name;
        bool folded;
        bool typed;
    };
    std::vector<Missing> missing;
    {
        auto query =
            db.prepare("SELECT id, name, name_skeleton IS NULL, name_typed_skeleton IS NULL"
                       " FROM players WHERE name_skeleton IS NULL OR"
                       " name_typed_skeleton IS NULL ORDER BY id");
        while (query.step())
            missing.push_back(
                {query.integer(0), query.text(1), query.integer(2) != 0, query.integer(3) != 0});
    }
    for (const auto& row : missing) {
        if (row.folded)
            db.prepare("UPDATE players SET name_skeleton = ?2 WHERE id = ?1 AND NOT EXISTS"
                       " (SELECT 1 FROM players WHERE name_skeleton = ?2)")
                .bind(1, row.id)
                .bind(2, playerNameSkeleton(row.name))
                .run();
        if (row.typed)
            db.prepare("UPDATE players SET name_typed_skeleton = ?2 WHERE id = ?1 AND NOT EXISTS"
                       " (SELECT 1 FROM players WHERE name_typed_skeleton = ?2)")
                .bind(1, row.id)
                .bind(2, typedNameSkeleton(row.name))
                .run();
    }
}

void addSkeletons(Database& db) {
    addSkeletonColumn(db, "name_skeleton");
    addSkeletonColumn(db, "name_typed_skeleton");
    db.execute("CREATE INDEX IF NOT EXISTS players_lacking_skeleton ON players(id)"
               " WHERE name_skeleton IS NULL OR name_typed_skeleton IS NULL");
    fillSkeletons(db);
}

// The board's order is by score, highest first, then by name key. Ranks and offsets are
// read through bands: each row of board_bands is a place on the board where a band of
// players starts, and how many players stand from there to the next band's start. A place
// is found by summing the bands above it and counting inside its own one, so it costs the
// same at the top and at the bottom. Triggers keep the counts, split a band that grows past
// 512 players and fold one that shrinks below 64 into the band above it; the first band,
// which starts above every score, is never folded.
//
// `place_score` (minus the score) lets one ascending row value stand for a place.
const char* const kBandSchema[] = {
    "DROP INDEX IF EXISTS players_by_score",
    "CREATE INDEX IF NOT EXISTS players_by_place ON players(place_score, name_key)",
    "CREATE TABLE IF NOT EXISTS board_bands ("
    " place_score REAL NOT NULL,"
    " name_key TEXT NOT NULL,"
    " players INTEGER NOT NULL,"
    " PRIMARY KEY (place_score, name_key)) WITHOUT ROWID",
};

const char* const kBandTriggers[] = {
    "CREATE TRIGGER IF NOT EXISTS board_bands_join AFTER INSERT ON players BEGIN"
    " UPDATE board_bands SET players = players + 1 WHERE (place_score, name_key) ="
    "  (SELECT place_score, name_key FROM board_bands"
    "   WHERE (place_score, name_key) <= (NEW.place_score, NEW.name_key)"
    "   ORDER BY place_score DESC, name_key DESC LIMIT 1);"
    " END",
    "CREATE TRIGGER IF NOT EXISTS board_bands_leave AFTER DELETE ON players BEGIN"
    " UPDATE board_bands SET players = players - 1 WHERE (place_score, name_key) ="
    "  (SELECT place_score, name_key FROM board_bands"
    "   WHERE (place_score, name_key) <= (OLD.place_score, OLD.name_key)"
    "   ORDER BY place_score DESC, name_key DESC LIMIT 1);"
    " END",
    "CREATE TRIGGER IF NOT EXISTS board_bands_move AFTER UPDATE OF score, name_key ON players"
    " WHEN OLD.score IS NOT NEW.score OR OLD.name_key IS NOT NEW.name_key BEGIN"
    " UPDATE board_bands SET players = players - 1 WHERE (place_score, name_key) ="
    "  (SELECT place_score, name_key FROM board_bands"
    "   WHERE (place_score, name_key) <= (OLD.place_score, OLD.name_key)"
    "   ORDER BY place_score DESC, name_key DESC LIMIT 1);"
    " UPDATE board_bands SET players = players + 1 WHERE (place_score, name_key) ="
    "  (SELECT place_score, name_key FROM board_bands"
    "   WHERE (place_score, name_key) <= (NEW.place_score, NEW.name_key)"
    "   ORDER BY place_score DESC, name_key DESC LIMIT 1);"
    " END",
    "CREATE TRIGGER IF NOT EXISTS board_bands_split AFTER UPDATE OF players ON board_bands"
    " WHEN NEW.players > 512 BEGIN"
    " INSERT INTO board_bands(place_score, name_key, players)"
    "  SELECT place_score, name_key, NEW.players - 256 FROM players"
    "  WHERE (place_score, name_key) >= (NEW.place_score, NEW.name_key)"
    "  ORDER BY place_score, name_key LIMIT 1 OFFSET 256;"
    " UPDATE board_bands SET players = 256"
    "  WHERE (place_score, name_key) = (NEW.place_score, NEW.name_key);"
    " END",
    "CREATE TRIGGER IF NOT EXISTS board_bands_fold AFTER UPDATE OF players ON board_bands"
    " WHEN NEW.players < 64 AND NEW.place_score > -9e999 BEGIN"
    " UPDATE board_bands SET players = players + NEW.players WHERE (place_score, name_key) ="
    "  (SELECT place_score, name_key FROM board_bands"
    "   WHERE (place_score, name_key) < (NEW.place_score, NEW.name_key)"
    "   ORDER BY place_score DESC, name_key DESC LIMIT 1);"
    " DELETE FROM board_bands WHERE (place_score, name_key) = (NEW.place_score, NEW.name_key);"
    " END",
};

// A board made before the bands gets them in the same step: a band every 256 places, the
// first one starting above every score (-9e999 is minus infinity).
const char* const kFirstBands =
    "WITH total(n) AS (SELECT COUNT(*) FROM players),"
    " ordered AS (SELECT place_score, name_key,"
    "  ROW_NUMBER() OVER (ORDER BY place_score, name_key) - 1 AS i FROM players)"
    " INSERT INTO board_bands(place_score, name_key, players)"
    " SELECT -9e999, '', MIN(256, n) FROM total"
    " UNION ALL"
    " SELECT place_score, name_key, MIN(256, n - i) FROM ordered, total"
    "  WHERE i > 0 AND i % 256 = 0";

void addBoardBands(Database& db) {
    if (!hasColumn(db, "players", "place_score"))
        db.execute("ALTER TABLE players ADD COLUMN"
                   " place_score REAL GENERATED ALWAYS AS (-score) VIRTUAL");
    for (const char* sql : kBandSchema)
        db.execute(sql);
    auto bands = db.prepare("SELECT COUNT(*) FROM board_bands");
    bands.step();
    if (bands.integer(0) == 0) db.execute(kFirstBands);
    for (const char* sql : kBandTriggers)
        db.execute(sql);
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
        addBoardBands(db);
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
        fillSkeletons(db);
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
    const std::int64_t count =
        std::min<std::int64_t>(kPageSize, std::max<std::int64_t>(0, size - offset));
    if (count == 0) return {};
    // The band holding place offset + 1, then the rows from that band's start. The bands
    // are walked from the nearer end of the board.
    double bandScore = 0;
    std::string bandKey;
    std::int64_t above = 0; // places above the band
    bool lastBand = false;
    if (offset < size / 2) {
        auto bands = db.prepare("SELECT place_score, name_key, players FROM board_bands"
                                " ORDER BY place_score, name_key");
        while (bands.step()) {
            bandScore = bands.real(0);
            bandKey = bands.text(1);
            if (above + bands.integer(2) > offset) break;
            above += bands.integer(2);
        }
    } else {
        auto bands = db.prepare("SELECT place_score, name_key, players FROM board_bands"
                                " ORDER BY place_score DESC, name_key DESC");
        above = size;
        lastBand = true;
        while (bands.step()) {
            bandScore = bands.real(0);
            bandKey = bands.text(1);
            above -= bands.integer(2);
            if (above <= offset) break;
            lastBand = false;
        }
    }
    // A page near the end of the last band is read from the board's end.
    const std::int64_t belowPage = size - offset - count;
    const bool fromEnd = lastBand && belowPage < offset - above;
    auto query = db.prepare(fromEnd ? "SELECT name, title, score, ascensions FROM players"
                                      " ORDER BY place_score DESC, name_key DESC LIMIT ?4 OFFSET ?3"
                                    : "SELECT name, title, score, ascensions FROM players"
                                      " WHERE (place_score, name_key) >= (?1, ?2)"
                                      " ORDER BY place_score, name_key LIMIT ?4 OFFSET ?3");
    if (!fromEnd) query.bind(1, bandScore).bind(2, bandKey);
    query.bind(3, fromEnd ? belowPage : offset - above).bind(4, count);
    std::vector<BoardRow> rows;
    while (query.step()) {
        BoardRow row{0, query.text(0), query.text(1), query.real(2), std::nullopt};
        if (!query.isNull(3)) row.ascensions = query.integer(3);
        rows.push_back(std::move(row));
    }
    if (fromEnd) std::reverse(rows.begin(), rows.end());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].position = offset + static_cast<std::int64_t>(i) + 1;
    return rows;
}

std::optional<std::int64_t> PlayerStore::placesAbove(Database& db, std::int64_t id) {
    auto player = db.prepare("SELECT place_score, name_key FROM players WHERE id = ?1");
    player.bind(1, id);
    if (!player.step()) return std::nullopt;
    const double placeScore = player.real(0);
    const std::string key = player.text(1);
    auto band = db.prepare("SELECT place_score, name_key FROM board_bands"
                           " WHERE (place_score, name_key) <= (?1, ?2)"
                           " ORDER BY place_score DESC, name_key DESC LIMIT 1");
    band.bind(1, placeScore).bind(2, key);
    if (!band.step()) return std::nullopt;
    auto above = db.prepare(
        "SELECT (SELECT COALESCE(SUM(players), 0) FROM board_bands"
        "        WHERE (place_score, name_key) < (?1, ?2))"
        " + (SELECT COUNT(*) FROM players"
        "    WHERE (place_score, name_key) >= (?1, ?2) AND (place_score, name_key) < (?3, ?4))");
    above.bind(1, band.real(0)).bind(2, band.text(1)).bind(3, placeScore).bind(4, key);
    above.step();
    return above.integer(0);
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
    const std::optional<std::int64_t> above =
        found ? placesAbove(*db, found->id) : std::optional<std::int64_t>();
    // Half a page above the player, the rest below, kept inside the board.
    std::int64_t offset = above ? std::max<std::int64_t>(0, *above - kPageSize / 2) : 0;
    const std::int64_t size = boardSize(*db);
    offset = std::min(offset, lastPageOffset(size));
    BoardPage page{rowsFrom(*db, offset, size), above.has_value()};
    snapshot.commit();
    return page;
}

} // namespace brimvale::server
