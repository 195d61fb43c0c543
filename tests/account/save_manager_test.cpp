// The account store and its older local save files.
#include "account/legacy_files.h"
#include "account/login_credentials.h"
#include "account/login_migration.h"
#include "account/save_manager.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using account::DataFolder;
using account::SaveManager;

namespace {

// Fixture that gives each test its own temporary directory and a store whose folder is the "data"
// subdirectory of it. The subdirectory doesn't exist yet, so a test can tell what creates it. dir
// has to stay declared above store: store's initializer calls dir.filePath, and members are built
// in declaration order.
class SaveManagerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SaveManager store{DataFolder(dir.filePath("data"))};

    QString file(const QString& name) const { return store.folder().filePath(name); }
    // Puts bytes on disk without going through write_save, so a test can start from content the
    // store itself would not write. The folder is made first because constructing the store
    // creates nothing. A failed ASSERT here only leaves this helper; the calling test goes on.
    void writeRaw(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(store.folder().path()));
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(SaveManagerTest, StartsWithNoAccount) {
    EXPECT_TRUE(store.FetchedData.isEmpty());
    EXPECT_TRUE(store.Username.isEmpty());
    EXPECT_TRUE(store.Password.isEmpty());
    EXPECT_TRUE(store.ServerTime.isNull());
    EXPECT_EQ(store.path, "BrimSaveData.json");
    EXPECT_EQ(store.UNpath, "BrimSaveDataUN.json");
    EXPECT_EQ(store.CorvinaCheck, 0);
    EXPECT_FALSE(QFile::exists(store.folder().path())) << "no work at start";
}

TEST_F(SaveManagerTest, WriteSaveReplacesTheWholeOlderSaveAndDeletesTheOldest) {
    writeRaw("BrimSaveData.json", "encrypted bytes");
    // This save is longer than the one written next. If the new text only overwrote the start of
    // the file, the old tail would remain and the parse below would give an empty object.
    writeRaw("BrimSaveDataUN.json", R"({"Gold": 1, "Wood": 2, "Padding": "xxxxxxxxxxxxxxxx"})");

    ASSERT_TRUE(store.write_save({{"Gold", 7}}));
    EXPECT_FALSE(QFile::exists(file("BrimSaveData.json")));
    QFile written(file("BrimSaveDataUN.json"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(written.readAll()).object(), QJsonObject({{"Gold", 7}}));
}

TEST_F(SaveManagerTest, ReadSaveFillsMissingKeysLikeTheLoginMigration) {
    const QJsonObject older{{"Gold", 7}, {"Axe", 6}, {"Stockpiles", 3}};
    ASSERT_TRUE(store.write_save(older));
    // The expected record comes from the login migration itself, not from a second list of
    // defaults, so the two paths are held to the same result when the migration gains a key.
    QJsonObject expected = older;
    account::migrateOlderSave(expected);
    ASSERT_NE(expected, older) << "the fixture must lack some migrated keys";
    const auto read = store.read_save();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(read->value("Leprechaun"), 0);
    EXPECT_EQ(read->value("Axe"), 6) << "a key that exists is kept";
}

TEST_F(SaveManagerTest, WriteSaveThatFailsKeepsTheOldestSave) {
    writeRaw("BrimSaveData.json", "encrypted bytes");
    // A directory under the target's name makes the write fail whatever rights the user running
    // the tests has.
    ASSERT_TRUE(QDir().mkpath(file("BrimSaveDataUN.json"))); // a folder in the file's place
    EXPECT_FALSE(store.write_save({{"Gold", 7}}));
    EXPECT_TRUE(QFile::exists(file("BrimSaveData.json")));
}

TEST_F(SaveManagerTest, ReadSaveOfAMissingOrUnreadableFileGivesNothing) {
    EXPECT_EQ(store.read_save(), std::nullopt);
    // Three ways to be unreadable: an empty file, JSON cut off in the middle, and valid JSON whose
    // root is an array instead of an object. Each pass truncates the file of the pass before.
    for (const QByteArray& bytes : {QByteArray(""), QByteArray("{\"Gold\":"), QByteArray("[1]")}) {
        writeRaw("BrimSaveDataUN.json", bytes);
        EXPECT_EQ(store.read_save(), std::nullopt) << bytes.constData();
    }
    EXPECT_EQ(store.CorvinaCheck, 0);
}

TEST_F(SaveManagerTest, ReadSaveMarksOnlyTheExactCorvinaName) {
    const char* names[] = {"Corvina", "corvina :3", "Corvina :3 ", "Ann", "Corvina :3"};
    for (const char* name : names) {
        // Cleared on each pass so that every name is judged by its own read. Only the last of the
        // five matches: case, the suffix and a trailing space all count.
        store.CorvinaCheck = 0;
        ASSERT_TRUE(store.write_save({{"Username", name}}));
        ASSERT_TRUE(store.read_save().has_value());
        EXPECT_EQ(store.CorvinaCheck, QString(name) == "Corvina :3" ? 1 : 0) << name;
    }
}

TEST_F(SaveManagerTest, CreateNewSaveFileWritesTheNewPlayerRecord) {
    store.data = {{"Username", ""}, {"Gold", 0}, {"Hills", 1}};
    ASSERT_TRUE(store.create_new_save_file());
    EXPECT_EQ(store.folder().readObject("BrimSaveDataUN.json"), store.data);
}

TEST_F(SaveManagerTest, LogOutLeavesNothingOfTheAccountButKeepsTheNewPlayerRecord) {
    store.FetchedData = {{"Gold", 5}};
    store.FetchedTitles = {{"Novice", 1}};
    store.Username = "Ann";
    store.Password = "5e8d4429dcf0d91fefd5339ec971b1781d339b12122d5eebe1fdfa6b2e1a61e7";
    store.ServerTime = QJsonObject{{"month", "May"}};
    store.Email = "ann@example.com";
    store.playerFlagged = 3;
    store.ActiveTitle = "[color=red]Hero";
    store.CorvinaCheck = 1;
    // Both file names are moved off their defaults, so the checks below show that logOut restores
    // them.
    store.path = "elsewhere.json";
    store.UNpath = "other.json";
    store.data = {{"Hills", 1}};

    store.logOut();

    EXPECT_TRUE(store.FetchedData.isEmpty());
    EXPECT_TRUE(store.FetchedTitles.isEmpty());
    EXPECT_EQ(store.Username, "");
    EXPECT_EQ(store.Password, "");
    // After a log-out this is an empty object, not the null of a fresh store, so looking up a
    // month gives Undefined.
    EXPECT_EQ(store.ServerTime, QJsonValue(QJsonObject()));
    EXPECT_EQ(store.ServerTime["month"], QJsonValue(QJsonValue::Undefined));
    EXPECT_EQ(store.Email, "");
    EXPECT_EQ(store.playerFlagged, QJsonValue(""));
    EXPECT_EQ(store.ActiveTitle, "");
    EXPECT_EQ(store.CorvinaCheck, 0);
    EXPECT_EQ(store.path, "BrimSaveData.json");
    EXPECT_EQ(store.UNpath, "BrimSaveDataUN.json");
    // The new-player record must survive, since create_new_save_file writes whatever data holds.
    EXPECT_EQ(store.data, QJsonObject({{"Hills", 1}}));
    EXPECT_EQ(store.MainScene, "main");
}

} // namespace

namespace {

QFileDevice::Permissions modeOf(const QString& path) {
    // Only the owner, group and other bits: Qt also reports the user's own as "User".
    return QFile::permissions(path) &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// The owner's execute bit is what lets the owner enter a folder; the file mode below does without
// it.
constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

TEST_F(SaveManagerTest, TheDataFolderAndEveryFileWrittenInItAreTheOwnersAlone) {
    // A folder an earlier version left open to everyone is closed at the next write.
    ASSERT_TRUE(QDir().mkpath(store.folder().path()));
    // Opens the folder to group and others, so the owner-only mode found later can only come from
    // write_save.
    ASSERT_TRUE(QFile::setPermissions(
        store.folder().path(), kOwnerFolder | QFileDevice::ReadOther | QFileDevice::ExeOther |
                                   QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    ASSERT_TRUE(store.write_save({{"Gold", 7}}));
    EXPECT_EQ(modeOf(store.folder().path()), kOwnerFolder);
    EXPECT_EQ(modeOf(file("BrimSaveDataUN.json")), kOwnerFile);
    const account::RememberedLogin login{"Ann", QString(64, u'a')};
    ASSERT_TRUE(login.write(store.folder()));
    EXPECT_EQ(modeOf(file("Credentials.json")), kOwnerFile);
    account::SnorgShellHandler shell(store.folder(), nullptr);
    ASSERT_TRUE(shell.save());
    EXPECT_EQ(modeOf(file(shell.Save_PathShell)), kOwnerFile);

    QTemporaryDir other;
    // Two missing levels, "new" and "data": writeObject has to create the path itself, and the
    // mode is checked on the last level.
    const DataFolder fresh(other.filePath("new/data"));
    ASSERT_TRUE(fresh.writeObject("x.json", {}));
    EXPECT_EQ(modeOf(fresh.path()), kOwnerFolder);
}
