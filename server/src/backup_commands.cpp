/*
 * Runs the two command-line jobs on kept save revisions, printing results to one stream and
 * complaints to another. Flags are parsed first, then the path is proved to be an existing
 * database of this server through a read-only connection, and only after that is it opened through
 * PlayerStore. That order matters because opening for writing would create a missing file and
 * switch an existing one to WAL. Both jobs then look the player up by name and work with the
 * account's id.
 */
#include "backup_commands.h"

#include "database.h"
#include "player_store.h"
#include "private_files.h"

#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>

namespace brimvale::server {

namespace {

// Formats seconds since 1970 in UTC, so the listing does not depend on the machine's time zone: 0
// gives "1970-01-01 00:00:00 UTC". That is 23 characters and a terminator, which fits the 32-byte
// buffer.
std::string utcText(std::int64_t unixTime) {
    const std::time_t time = static_cast<std::time_t>(unixTime);
    std::tm date{};
    gmtime_r(&time, &date);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &date);
    return text;
}

// "--flag value" and "--flag=value" alike; an empty map when they cannot be read.
std::map<std::string, std::string> readFlags(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> flags;
    // Starts at 1 because arguments[0] is the command word. The separate form takes the next
    // argument whatever it looks like, so "--player --revision 3" makes "--revision" the player's
    // name and then fails on the bare "3".
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto equals = argument.find('=');
        if (argument.rfind("--", 0) != 0) return {};
        if (equals != std::string::npos)
            flags[argument.substr(0, equals)] = argument.substr(equals + 1);
        else if (i + 1 < arguments.size())
            flags[argument] = arguments[++i];
        else
            return {};
    }
    return flags;
}

// Whether the file holds this server's accounts and records, read without changing it (or
// its folder) in any way. SQLite would take an empty file for an empty database, and a
// file that is not one for a failed read.
bool isServerDatabase(const std::string& path) {
    char header[16] = {};
    std::ifstream(path, std::ios::binary).read(header, sizeof header);
    // The literal is 15 characters plus its terminating zero, exactly the 16 bytes compared. A
    // short or unreadable file leaves the rest of the zeroed buffer untouched and does not match.
    if (std::memcmp(header, "SQLite format 3", sizeof header) != 0) return false;
    try {
        Database db(path, Database::Access::ReadOnly);
        auto tables = db.prepare("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"
                                 " AND name IN ('players', 'records', 'record_backups')");
        auto columns = db.prepare("SELECT COUNT(*) FROM pragma_table_info('players')"
                                  " WHERE name IN ('name', 'name_key', 'token_hash', 'score')");
        // Both counts must be complete: three tables and four columns. Each step() has to come
        // before its integer(), and the && order guarantees that.
        return tables.step() && tables.integer(0) == 3 && columns.step() && columns.integer(0) == 4;
    } catch (const DatabaseError&) {
        return false;
    }
}

} // namespace

bool isBackupCommand(const std::vector<std::string>& arguments) {
    return !arguments.empty() && (arguments[0] == "backups" || arguments[0] == "restore");
}

std::string backupUsageText() {
    return "       brimvale-server backups --database FILE --player NAME\n"
           "         lists the kept revisions of the player's save record, newest first\n"
           "       brimvale-server restore --database FILE --player NAME --revision N\n"
           "         makes revision N the player's record again (kept as a new revision)\n";
}

int runBackupCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& errors) {
    const bool restoring = arguments[0] == "restore";
    auto flags = readFlags(arguments);
    // The size test together with the name tests refuses unknown or surplus flags: "backups" with
    // a --revision has three flags where two are wanted. A repeated flag overwrites its earlier
    // value and counts once.
    const size_t wanted = restoring ? 3 : 2;
    if (flags.size() != wanted || !flags.count("--database") || !flags.count("--player") ||
        (restoring && !flags.count("--revision"))) {
        // Drops the seven leading spaces of the first usage line, since "Usage: " is just as wide
        // and keeps the columns aligned.
        errors << "Usage: " << backupUsageText().substr(7);
        return 2;
    }
    std::int64_t revision = 0;
    if (restoring) {
        const std::string& text = flags["--revision"];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), revision);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // "12x". Zero, negative and overflowing numbers are refused too.
        if (error != std::errc() || end != text.data() + text.size() || revision <= 0) {
            errors << "brimvale-server: --revision must be a revision number from the list\n";
            return 2;
        }
    }
    const std::string& path = flags["--database"];
    if (!std::filesystem::is_regular_file(path)) {
        errors << "brimvale-server: there is no database at " << path << "\n";
        return 1;
    }
    if (!isServerDatabase(path)) {
        errors << "brimvale-server: " << path
               << " is not a database of this server; it was left as it was\n";
        return 1;
    }
    try {
        // Reached only once the file is known to be this server's, so a mistyped path leaves
        // someone else's file alone.
        makeDatabasePrivate(path);
        PlayerStore store(path);
        const auto player = store.find(flags["--player"]);
        if (!player) {
            errors << "brimvale-server: there is no player " << flags["--player"] << "\n";
            return 1;
        }
        if (restoring) {
            if (!store.restore(player->id, revision)) {
                errors << "brimvale-server: " << player->name << " has no revision " << revision
                       << "\n";
                return 1;
            }
            out << "Restored revision " << revision << " of " << player->name << ".\n";
            return 0;
        }
        const auto backups = store.backups(player->id);
        // An account without revisions is not an error: the note is printed, the loop does nothing
        // and the status is 0.
        if (backups.empty()) out << player->name << " has no saved record yet.\n";
        for (const Backup& backup : backups)
            out << "revision " << backup.revision << "  " << utcText(backup.savedAt) << "  "
                << backup.bytes << " bytes" << (backup.current ? "  (current)" : "") << "\n";
        return 0;
    } catch (const DatabaseError& error) {
        errors << "brimvale-server: cannot use the database " << path << ": " << error.what()
               << "\n";
        return 1;
    }
}

} // namespace brimvale::server
