// The "backups" and "restore" commands of the executable, beside a running server.
#include "support/database_peek.h"
#include "support/server_harness.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

struct CommandResult {
    int status;
    std::string output;
    std::string errors;
};

CommandResult command(std::vector<std::string> arguments) {
    ServerProcess process(std::move(arguments));
    const int status = process.wait();
    return {status, process.output(), process.errors()};
}

// The revisions listed, newest first, and which one is marked current.
struct Listed {
    std::vector<std::int64_t> revisions;
    int currentAt = -1;
};

Listed listed(const std::string& output) {
    static const std::regex line("revision ([0-9]+)  [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} UTC  "
                                 "[0-9]+ bytes( +\\(current\\))?");
    Listed result;
    std::istringstream lines(output);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(text, match, line)) << text;
        if (match[2].matched) result.currentAt = static_cast<int>(result.revisions.size());
        result.revisions.push_back(std::stoll(match[1]));
    }
    return result;
}

TEST(ServerBackups, ListedAndOneRestoredWhichIsItselfKept) {
    RunningServer server;
    auto client = server.client();
    const auto account = registerAccount(client, "Restorer");
    const auto other = registerAccount(client, "Other");
    for (int gold = 1; gold <= 3; ++gold)
        ASSERT_EQ(
            client.call("updatePlayerRecords",
                        merged(account.auth(), {{"primaryRecord", {{"Gold", gold}}}}))["success"],
            true);
    client.call("updatePlayerRecords", merged(other.auth(), {{"primaryRecord", {{"Gold", 99}}}}));
    const std::string database = server.databasePath();

    auto list = command({"backups", "--database", database, "--player", "restorer"});
    ASSERT_EQ(list.status, 0) << list.errors;
    const Listed before = listed(list.output);
    ASSERT_EQ(before.revisions.size(), 3u) << list.output;
    EXPECT_EQ(before.currentAt, 0);
    EXPECT_GT(before.revisions[0], before.revisions[1]);

    // Revision of Gold 1, the oldest, restored while the server runs.
    const std::string oldest = std::to_string(before.revisions[2]);
    const auto restored =
        command({"restore", "--database", database, "--player", "Restorer", "--revision", oldest});
    ASSERT_EQ(restored.status, 0) << restored.errors;
    EXPECT_EQ(client.call("getPlayerRecords", account.auth())["data"]["primaryRecord"],
              json({{"Gold", 1}}));

    const Listed after =
        listed(command({"backups", "--database", database, "--player", "Restorer"}).output);
    ASSERT_EQ(after.revisions.size(), 4u);
    EXPECT_EQ(after.currentAt, 0);
    EXPECT_EQ(std::vector<std::int64_t>(after.revisions.begin() + 1, after.revisions.end()),
              before.revisions)
        << "the record it replaced (Gold 3) is still there to go back to";

    // Another player's revision, a missing player, a missing database, missing flags.
    const std::string othersRevision = std::to_string(
        listed(command({"backups", "--database", database, "--player", "Other"}).output)
            .revisions.at(0));
    EXPECT_EQ(command({"restore", "--database", database, "--player", "Restorer", "--revision",
                       othersRevision})
                  .status,
              1);
    EXPECT_EQ(command({"backups", "--database", database, "--player", "Nobody"}).status, 1);
    EXPECT_EQ(
        command({"backups", "--database", database + ".missing", "--player", "Restorer"}).status,
        1);
    EXPECT_EQ(command({"restore", "--database", database, "--player", "Restorer"}).status, 2);
    EXPECT_EQ(client.call("getPlayerRecords", account.auth())["data"]["primaryRecord"],
              json({{"Gold", 1}}));
}

unsigned modeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(ServerBackups, AFileThatIsNotThisServersDatabaseIsLeftAsItWas) {
    const auto makeText = [](const std::filesystem::path& path) {
        std::ofstream(path) << "name,score\nRestorer,10\n";
    };
    const auto makeOtherDatabase = [](const std::filesystem::path& path) {
        std::ofstream(path).close();
        DatabasePeek other(path.string());
        other.execute("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)");
        other.execute("INSERT INTO notes(body) VALUES('keep me')");
    };
    const auto makeEmpty = [](const std::filesystem::path& path) { std::ofstream(path).close(); };
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>>
        files = {{"text", makeText},
                 {"other program's database", makeOtherDatabase},
                 {"empty", makeEmpty}};
    for (const auto& [kind, make] : files) {
        for (const bool restoring : {false, true}) {
            TempDir dir;
            const auto folder = dir.path() / "data";
            std::filesystem::create_directory(folder);
            const auto file = folder / "players.sqlite";
            make(file);
            ::chmod(file.c_str(), 0644);
            ::chmod(folder.c_str(), 0755);
            const std::string before = bytesOf(file);
            const auto namesBefore = namesIn(folder);

            std::vector<std::string> arguments = {"backups", "--database", file.string(),
                                                  "--player", "Restorer"};
            if (restoring) {
                arguments[0] = "restore";
                arguments.insert(arguments.end(), {"--revision", "1"});
            }
            const auto result = command(arguments);
            const std::string what = std::string(kind) + ", " + arguments[0];
            EXPECT_EQ(result.status, 1) << what;
            EXPECT_NE(result.errors.find("is not a database of this server"), std::string::npos)
                << what << ": " << result.errors;
            EXPECT_TRUE(bytesOf(file) == before) << what << ": its bytes changed";
            EXPECT_EQ(modeOf(file), 0644u) << what;
            EXPECT_EQ(modeOf(folder), 0755u) << what;
            EXPECT_EQ(namesIn(folder), namesBefore) << what;
        }
    }
}

} // namespace
