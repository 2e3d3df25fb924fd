#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

class KeyValueStoreTest : public EngineTest {
protected:
    static KeyValueStore& Store() { return Global<KeyValueStore>(); }

    /// Another program's hold on the file, for as long as the result is kept.
    auto Lock(const char* sql) {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        return std::shared_ptr<sqlite3>(other, sqlite3_close);
    }

    /// Ends the game, so that nothing of it is written later, and leaves a save made by `sql` in its place.
    void Replace(const char* sql) {
        runtime.reset();
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        if (!*sql) return;
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }

    const std::filesystem::path file = folder / "data" / "save.db";
};

TEST_F(KeyValueStoreTest, KeepsAnyTextUntilDeleted) {
    const std::string awkward = "'); DROP TABLE records; -- \"é\"";
    Store().Save(awkward, "old");
    Store().Save(awkward, awkward);
    Restart();
    EXPECT_EQ(Store().Load(awkward), awkward);

    Store().DeleteAll();
    Restart();
    EXPECT_EQ(Store().Load(awkward, "none"), "none");
}

TEST_F(KeyValueStoreTest, MovesAsideAFileThatIsNoDatabase) {
    const std::string junk(200, 'x');
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << junk;

    Store().Save("key", "value");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), junk.size());
    Restart();
    EXPECT_EQ(Store().Load("key"), "value");
}

TEST_F(KeyValueStoreTest, KeepsTheWholeRecordsOfADamagedFileAndSavesAgain) {
    constexpr int Page = 4096;  // The first has the schema, the second the rows, the third the index.
    const auto overwrite = [&](int place) { std::fstream(file).seekp(place) << "junk"; };
    const std::function<void()> harms[] = {
        [&] { overwrite(0); },
        [&] { overwrite(Page); },
        [&] { overwrite(3 * Page - 5); },
        [&] { std::filesystem::resize_file(file, 2 * Page); },
    };
    const std::string longText(300, 'x');
    for (const auto& harm : harms) {
        Store().Save("kept", "old");
        Store().Save("kept", longText);
        Store().Save("changed", "old");
        Restart();
        harm();
        Store().Save("changed", "new");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
        Restart();
        EXPECT_THAT(Store().Values(), ElementsAre(Pair("changed", "new"), Pair("kept", longText)));
    }
}

TEST_F(KeyValueStoreTest, SetsAsideASaveThatCanBeReadButNeverWritten) {
    const char* shapes[] = {
        "CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT, since INTEGER NOT NULL);"
        "INSERT INTO records VALUES ('kept', 'old', 1)",
        "CREATE TABLE rows(key TEXT, value TEXT); INSERT INTO rows VALUES ('kept', 'old');"
        "CREATE VIEW records AS SELECT * FROM rows",
        "CREATE TABLE records(key TEXT PRIMARY KEY, value BLOB) STRICT;"
        "INSERT INTO records VALUES ('kept', CAST('old' AS BLOB))",
        "PRAGMA journal_mode = WAL; CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT);"
        "INSERT INTO records VALUES ('kept', 'old')",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        Replace(shape);
        if (std::string_view(shape).starts_with("PRAGMA")) std::filesystem::create_directory(file.string() + "-wal");
        Restart();
        Store().Save("changed", "new");
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
        Restart();
        EXPECT_THAT(Store().Values(), ElementsAre(Pair("changed", "new"), Pair("kept", "old")));
    }
}

TEST_F(KeyValueStoreTest, RefusesASaveThatIsNoRegularFileAndWritesNothingElsewhere) {
    const auto outside = folder / "outside.db";
    const std::function<void()> shapes[] = {
        [&] { mkfifo(file.c_str(), 0600); },
        [&] { std::filesystem::create_symlink("/dev/null", file); },
        [&] { std::filesystem::create_symlink(outside, file); },
        [&] {
            std::ofstream(outside) << "not a save";
            std::filesystem::create_symlink(outside, file);
        },
    };
    for (const auto& shape : shapes) {
        Replace("");
        std::filesystem::remove(outside);
        shape();
        Restart();
        Store().Save("key", "value");
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
        Restart();
        EXPECT_THAT(Store().Values(), ElementsAre(Pair("key", "value")));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_FALSE(std::filesystem::exists("/dev/null-wal"));
        std::string text;
        std::getline(std::ifstream(outside), text);
        EXPECT_TRUE(text.empty() || text == "not a save");
        EXPECT_FALSE(std::filesystem::exists(outside.string() + "-wal"));
    }
}

TEST_F(KeyValueStoreTest, WritesWhatFailedWithTheNextSave) {
    Store().Save("wiped", "0");
    Step();
    auto lock = Lock("BEGIN IMMEDIATE");
    Store().DeleteAll();
    Store().Save("first", "1");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(Store().Load("first"), "1");

    lock.reset();
    Store().Save("second", "2");
    Step();
    const KeyValueStore onDisk;
    EXPECT_EQ(onDisk.Load("wiped") + onDisk.Load("first") + onDisk.Load("second"), "12");
}

TEST_F(KeyValueStoreTest, NeverReplacesASaveThatItCouldNotRead) {
    Store().Save("coins", "5000");
    Restart();
    auto lock = Lock("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_EQ(Store().Load("coins"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));

    lock.reset();
    Store().Save("coins", "0");
    Restart();
    EXPECT_EQ(Store().Load("coins"), "5000");
}

}  // namespace
