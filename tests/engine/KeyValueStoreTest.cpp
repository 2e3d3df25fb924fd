/*
 * Runs the save store against real files and a real SQLite, putting the save into some state,
 * starting a game on it and comparing records and reported errors with what must come out. Most
 * tests follow one path: Replace or a few saves prepare the file, Restart begins a new game, the
 * first Store() call opens the save, Step lets a frame write, and TakeErrors drains the reports.
 * Restart stands between writing and checking because it makes the records come from the disk and
 * not from memory. Tests that build a store of their own point Application::SetDataFolder at the
 * folder it should use.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "playtest/Rights.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

class KeyValueStoreTest : public EngineTest {
protected:
    // The store is opened by the first call after a Restart, not by Restart itself. Tests rely on
    // this gap to damage or lock the file in between, and those that expect a refusal need only
    // call Store().
    static KeyValueStore& Store() { return Global<KeyValueStore>(); }

    /// Another program's hold on the file, for as long as the result is kept.
    auto Lock(const char* sql) {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing the connection rolls back its open transaction, and that is what frees the file,
        // so a reset() of the last pointer is the release.
        return std::shared_ptr<sqlite3>(other, sqlite3_close);
    }

    /// Ends the game, so that nothing of it is written later, and leaves a save made by `sql` in its place.
    void Replace(const char* sql) {
        runtime.reset();
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        // Empty SQL leaves an empty folder with no save in it, for tests that put something of
        // their own there.
        if (!*sql) return;
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing the last connection folds a write-ahead log into the main file and deletes it,
        // so what is left is one file that nobody holds.
        sqlite3_close(other);
    }

    /// Starts a game on what the folder holds, which must set the file aside, keep its record "kept" and save anew.
    void ExpectSetAsideAndKept() {
        // The first game has to salvage "kept" and take the new record; the second proves that
        // both reached the disk. The single matcher on the errors also means that setting aside is
        // reported exactly once. Values are compared in key order, "changed" before "kept".
        Restart();
        Store().Save("changed", "new");
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
        Restart();
        EXPECT_THAT(Store().Values(), ElementsAre(Pair("changed", "new"), Pair("kept", "old")));
    }

    // Side files are named by appending to this path as a string, as in save.db-wal or
    // save.db.damaged; the / operator would look for them inside it.
    const std::filesystem::path file = folder / "data" / "save.db";
};

TEST_F(KeyValueStoreTest, KeepsAnyTextUntilDeleted) {
    // Used as key and as value, this breaks any statement that is pasted together from text
    // instead of bound, and its quotes and accent must come back byte for byte.
    const std::string awkward = "'); DROP TABLE records; -- \"é\"";
    Store().Save(awkward, "old");
    // A second save under the same key must replace the first, not fail on the key or add a row.
    Store().Save(awkward, awkward);
    Restart();
    EXPECT_EQ(Store().Load(awkward), awkward);

    Store().DeleteAll();
    Restart();
    // The fallback tells a missing record from one that is stored but empty.
    EXPECT_EQ(Store().Load(awkward, "none"), "none");
}

TEST_F(KeyValueStoreTest, MovesAsideAFileThatIsNoDatabase) {
    const std::string junk(200, 'x');
    std::filesystem::create_directories(file.parent_path());
    // Written before the first Store() call, so the store meets the junk when it opens. 200
    // letters x do not start with the header that SQLite expects.
    std::ofstream(file) << junk;

    Store().Save("key", "value");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
    // An equal size, 200 bytes, shows that the old file was moved as it was and not rewritten.
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), junk.size());
    Restart();
    EXPECT_EQ(Store().Load("key"), "value");
}

TEST_F(KeyValueStoreTest, KeepsTheWholeRecordsOfADamagedFileAndSavesAgain) {
    constexpr int Page = 4096;  // The first has the schema, the second the rows, the third the index.
    // An fstream opened for reading and writing does not truncate, so just four bytes change and
    // the rest of the page survives.
    const auto overwrite = [&](int place) { std::fstream(file).seekp(place) << "junk"; };
    // The places are the file header, the start of the row page at 4096, and byte 12283, close to
    // the end of the index page that spans 8192 to 12287, where SQLite packs its entries. The last
    // harm cuts the index page off altogether by shortening the file to 8192 bytes.
    const std::function<void()> harms[] = {
        [&] { overwrite(0); },
        [&] { overwrite(Page); },
        [&] { overwrite(3 * Page - 5); },
        [&] { std::filesystem::resize_file(file, 2 * Page); },
    };
    const std::string longText(300, 'x');
    for (const auto& harm : harms) {
        Store().Save("kept", "old");
        // The long text replaces "old", so a salvage that brought back a stale row would give the
        // wrong value.
        Store().Save("kept", longText);
        Store().Save("changed", "old");
        // This closes the store before the harm is done, so that no open connection can write good
        // pages over it. The rounds share one folder, and from the second on the save already
        // holds the rows of the round before.
        Restart();
        harm();
        Store().Save("changed", "new");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
        Restart();
        EXPECT_THAT(Store().Values(), ElementsAre(Pair("changed", "new"), Pair("kept", longText)));
    }
}

TEST_F(KeyValueStoreTest, SetsAsideASaveThatCanBeReadButNeverWritten) {
    // The last five shapes are this table and row plus one more schema object.
    const std::string plain =
        "CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT); INSERT INTO records VALUES ('kept', 'old');";
    // The first four yield their row to a reader but fail a plain write of key and value: "since"
    // has no default, a view takes no inserts by itself, a STRICT BLOB column refuses text, and
    // the log that WAL mode needs has its name taken by a directory, made in the loop.
    const std::string shapes[] = {
        "CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT, since INTEGER NOT NULL);"
        "INSERT INTO records VALUES ('kept', 'old', 1)",
        "CREATE TABLE rows(key TEXT, value TEXT); INSERT INTO rows VALUES ('kept', 'old');"
        "CREATE VIEW records AS SELECT * FROM rows",
        "CREATE TABLE records(key TEXT PRIMARY KEY, value BLOB) STRICT;"
        "INSERT INTO records VALUES ('kept', CAST('old' AS BLOB))",
        "PRAGMA journal_mode = WAL; CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT);"
        "INSERT INTO records VALUES ('kept', 'old')",
        // Whatever else the file holds could act on what is written: here it swallows it, or never ends.
        plain + "CREATE TRIGGER swallow BEFORE INSERT ON records BEGIN SELECT RAISE(IGNORE); END",
        plain +
            "CREATE TRIGGER endless BEFORE INSERT ON records BEGIN SELECT count(*) FROM (WITH RECURSIVE "
            "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END",
        plain + "CREATE VIEW other AS SELECT * FROM records",
        plain + "CREATE INDEX byValue ON records(value)",
        plain + "CREATE TABLE other(key TEXT)",
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape);
        Replace(shape.c_str());
        // The name is free for a directory only because Replace closed its connection, which
        // removed the log.
        if (shape.starts_with("PRAGMA")) std::filesystem::create_directory(file.string() + "-wal");
        ExpectSetAsideAndKept();
    }
}

TEST_F(KeyValueStoreTest, RefusesASaveThatIsNoRegularFileAndWritesNothingElsewhere) {
    const auto outside = folder / "outside.db";
    // A plain open of a fifo for reading waits until a writer comes, so a store that did not look
    // at the kind of file first could hang here. /dev/null reads as an empty file, the third shape
    // is a link to nothing, through which a new file could be created, and the fourth leads to a
    // file with text that is not a database.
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
        // Without this the file from the last shape would remain, and a link meant to dangle would
        // have a target.
        std::filesystem::remove(outside);
        shape();
        Restart();
        Store().Save("key", "value");
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
        Restart();
        EXPECT_THAT(Store().Values(), ElementsAre(Pair("key", "value")));
        // symlink_status looks at the link itself; status would follow it and accept a link to a
        // regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_FALSE(std::filesystem::exists("/dev/null-wal"));
        std::string text;
        std::getline(std::ifstream(outside), text);
        // The text is empty where outside.db does not exist. Had a database been written through
        // the link, the line would begin with SQLite's own header instead.
        EXPECT_TRUE(text.empty() || text == "not a save");
        EXPECT_FALSE(std::filesystem::exists(outside.string() + "-wal"));
    }
}

TEST_F(KeyValueStoreTest, TriesAFailedWriteAgainOnEveryFrameUntilItLands) {
    // This record has to be on disk before the lock is taken, so that the wipe has something to
    // remove there.
    Store().Save("wiped", "0");
    Step();
    // BEGIN IMMEDIATE takes the write lock but lets others go on reading.
    auto lock = Lock("BEGIN IMMEDIATE");
    Store().DeleteAll();
    Store().Save("first", "1");
    // Thirty frames of failed writes must give one report, not thirty.
    Step(30);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(Store().Trouble(), "another program holds the save");
    // Memory already has the new state while the disk still has the old one.
    EXPECT_EQ(Store().Load("first"), "1");

    lock.reset();
    Step();
    EXPECT_EQ(Store().Trouble(), "");
    // A second store reads the file by itself, so it sees what was written and not what the
    // running game remembers. That "wiped" is missing shows that the delayed write carried the
    // deletion along with the new record.
    const KeyValueStore onDisk;
    EXPECT_THAT(onDisk.Values(), ElementsAre(Pair("first", "1")));
}

TEST_F(KeyValueStoreTest, ClosingWaitsForTheLastWriteAndSaysWhatIsNotKeptWhereItCannotLand) {
    for (const bool isLetGo : {true, false}) {
        SCOPED_TRACE(isLetGo);
        Replace("");
        Restart();
        // The save must be open before the lock is taken, or opening it would be what waits and
        // fails, not the write.
        Store();
        auto lock = Lock("BEGIN IMMEDIATE");
        Store().Save("coins", "5000");
        Step();
        // The failed write of this frame is reported here already; what matters below is what
        // closing does.
        TakeErrors();
        // The thread starts in both cases, but only in the first does it free the file while Close
        // is still waiting.
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (isLetGo) lock.reset();
        });
        const auto close = [&] { runtime->Close(); };
        if (isLetGo) {
            close();
        } else {
            // The message has to give the file, SQLite's reason, a time of day and, at its very
            // end, the key that is lost.
            EXPECT_THAT(close, testing::ThrowsMessage<std::runtime_error>(
                                   AllOf(HasSubstr(file.string() + " cannot be written (database is locked)"),
                                         testing::ContainsRegex("what was done since ..:..:.. is not kept: coins$"))));
        }
        // Both threads touch the pointer, so the other one must have ended before it is reset
        // here.
        letGo.join();
        lock.reset();
        runtime.reset();
        Application::SetDataFolder(file.parent_path());
        // Where closing failed, the record must really be absent, as the message said.
        EXPECT_EQ(KeyValueStore().Load("coins", "gone"), isLetGo ? "5000" : "gone");
    }
}

TEST_F(KeyValueStoreTest, RefusesToStartOnASaveThatItCannotRead) {
    Store().Save("kept", "old");
    Restart();
    runtime.reset();
    // An unreadable file may hold a good save, so the store must refuse to start and not set it
    // aside and begin an empty one.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    Playtest::ObeyFileModes();
    EXPECT_THAT(
        [&] {
            Restart();
            Store();
        },
        testing::ThrowsMessage<std::runtime_error>(
            AllOf(HasSubstr(file.string() + " cannot be read (Permission denied)"), HasSubstr("does not start"))));
    Playtest::ObeyFileModes(false);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    runtime.reset();
    Restart();
    // The record is still there once the mode is restored, so the refused start did not touch the
    // file.
    EXPECT_THAT(Store().Values(), ElementsAre(Pair("kept", "old")));
}

TEST_F(KeyValueStoreTest, MakesItsFilesReadableAndWritableByTheirOwnerWhateverTheUmask) {
    namespace fs = std::filesystem;
    // The first mask takes the write bit from everybody, the second also all bits from group and
    // others, the third only the latter. The first two would leave a newly made file unwritable
    // even for its owner.
    for (const mode_t mask : {0222, 0277, 0077}) {
        SCOPED_TRACE(mask);
        // A fresh save in a folder that the game makes, or a damaged one that it replaces.
        for (const bool isDamaged : {false, true}) {
            Replace("");
            // Replace has just made the folder, and it is removed again so that the game has to
            // create it under the mask.
            if (!isDamaged) fs::remove(file.parent_path());
            // The mask belongs to the whole process, so the former one is put back below. The
            // EXPECT checks do not leave the function when they fail, so that line is still
            // reached.
            const mode_t former = umask(mask);
            if (isDamaged) std::ofstream(file) << "junk";
            Playtest::ObeyFileModes();
            Restart();
            Store().Save("kept", "old");
            Step();
            TakeErrors();
            const auto modeOf = [&](const char* name) { return fs::status(file.parent_path() / name).permissions(); };
            // The owner can read and write whatever the mask; group and others get read only where
            // the mask allows it. With 0222, 0044 & ~mask is 0044 and the mode is 0644; with 0277
            // or 0077 nothing is left of it and the mode is 0600.
            for (const auto* name : {"save.db", "save.db-wal", "save.db-shm", "lock"})
                EXPECT_EQ(modeOf(name), fs::perms::owner_read | fs::perms::owner_write | fs::perms(0044 & ~mask))
                    << name;
            // In the damaged case Replace made the folder before the mask was set, so its mode
            // says nothing about the game.
            if (!isDamaged) {
                EXPECT_EQ(modeOf("."), fs::perms::owner_all);
            }
            Restart();
            EXPECT_THAT(Store().Values(), ElementsAre(Pair("kept", "old")));
            Playtest::ObeyFileModes(false);
            umask(former);
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
    }
}

TEST_F(KeyValueStoreTest, SetsAsideASaveThatIsAlsoAnotherFilesNameAndLeavesThatAlone) {
    Store().Save("kept", "old");
    Restart();
    runtime.reset();
    const auto other = folder / "other" / "save.db";
    std::filesystem::create_directories(other.parent_path());
    // Both names now stand for the same bytes, so a write into the save in place would change the
    // other file too.
    std::filesystem::create_hard_link(file, other);
    const auto before = (std::ostringstream() << std::ifstream(other).rdbuf()).str();

    ExpectSetAsideAndKept();
    EXPECT_EQ((std::ostringstream() << std::ifstream(other).rdbuf()).str(), before);
    // One link means that the new save is a file of its own.
    EXPECT_EQ(std::filesystem::hard_link_count(file), 1);
}

TEST_F(KeyValueStoreTest, WaitsAWhileForASaveThatAnotherProgramHoldsAndRefusesToStartWithout) {
    // The first hold keeps readers out as well, the second only writers; the store must wait for
    // both.
    for (const char* hold : {"PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        SCOPED_TRACE(hold);
        Store().Save("coins", "5000");
        Restart();
        auto lock = Lock(hold);
        // The hold outlasts the wait here. The failed start leaves no store behind, so the Store()
        // call below tries afresh.
        EXPECT_THAT([] { Store(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("held by another program")));

        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            lock.reset();
        });
        // The old hold must go first: Lock runs before the assignment would release it, and its
        // BEGIN would fail against the connection still open.
        lock.reset();
        lock = Lock(hold);
        EXPECT_EQ(Store().Load("coins"), "5000");
        release.join();
    }
}

TEST_F(KeyValueStoreTest, PutsTheNewFileInPlaceOnlyOnceItIsDurable) {
    const std::function<void()> cuts[] = {
        // The disk is full while the new file is written: the damaged one stays, to be salvaged next time.
        [&] {
            std::fstream(file).seekp(0) << "junk";
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit drops to 0; the hard one is kept, so that the process may raise
            // it again afterwards.
            const rlimit none{0, limit.rlim_max};
            // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored,
            // it lets the write fail with an error, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &none);
            Restart();
            Store();
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside"), HasSubstr("cannot be written")));
            setrlimit(RLIMIT_FSIZE, &limit);
            // The damaged file still has its own name, since no finished file could take its
            // place.
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
        },
        // A kill came after the new file was made durable: the next start puts it in place.
        [&] {
            std::filesystem::copy_file(file, file.string() + ".ready");
            // Opening for output empties the file first, so "kept" can now come only from the
            // .ready copy made just before.
            std::ofstream(file) << std::string(200, 'x');
        },
    };
    for (const auto& cut : cuts) {
        Replace("CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT); INSERT INTO records VALUES ('kept', 'old')");
        cut();
        Restart();
        Store().Save("changed", "new");
        Step();
        TakeErrors();
        Restart();
        EXPECT_THAT(Store().Values(), ElementsAre(Pair("changed", "new"), Pair("kept", "old")));
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    }
}

TEST_F(KeyValueStoreTest, WritesEverythingToAFileItOpensAnew) {
    const std::function<void()> harms[] = {
        // After a failed write, the side file that SQLite would need is no regular file.
        [&] {
            auto lock = Lock("BEGIN IMMEDIATE");
            Store().Save("changed", "1");
            Step();
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
            lock.reset();
            std::filesystem::create_directory(file.string() + "-journal");
        },
        // The log is deleted under the running game, which would write on into the deleted one.
        [&] {
            // On POSIX systems an open file lives on without its name, so SQLite would see no
            // error by itself.
            for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        },
    };
    for (const auto& harm : harms) {
        Replace("");
        Restart();
        for (const char* key : {"a", "b", "c", "d"}) Store().Save(key, "old");
        Step();
        harm();
        Store().Save("changed", "2");
        Step();
        TakeErrors();
        // What a kill now would leave.
        const auto copy = folder / "copy";
        std::filesystem::remove_all(copy);
        std::filesystem::create_directory(copy);
        // The -shm file is left out because it is only an index, which SQLite rebuilds from the
        // log.
        for (const char* name : {"save.db", "save.db-wal"}) {
            if (std::filesystem::exists(file.parent_path() / name))
                std::filesystem::copy(file.parent_path() / name, copy);
        }
        Application::SetDataFolder(copy);
        // Four old keys and "changed" make five. Fewer would mean that the store wrote just the
        // latest change and lost what was in the old log.
        EXPECT_EQ(KeyValueStore().Values().size(), 5);
        Application::SetDataFolder(file.parent_path());
    }
}

TEST_F(KeyValueStoreTest, SetsAsideASideFileThatIsNoRegularFile) {
    const std::function<void(const std::string&)> kinds[] = {
        [](const std::string& path) { mkfifo(path.c_str(), 0600); },
        [](const std::string& path) { std::filesystem::create_directory(path); },
        [&](const std::string& path) { std::filesystem::create_symlink(folder / "elsewhere", path); },
    };
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(suffix);
            // The save itself is good, so the side file is the only cause for setting it aside.
            Replace(
                "CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT); INSERT INTO records VALUES ('kept', 'old')");
            kind(file.string() + suffix);
            ExpectSetAsideAndKept();
            // The link points to nothing, and opening it for writing could have created its
            // target.
            EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
        }
    }
}

TEST_F(KeyValueStoreTest, ReplacesASaveThatThePlayerMayNotWriteInAFolderHeMay) {
    Store().Save("kept", "old");
    Restart();
    runtime.reset();
    // The file can be read but not written. Replacing it needs write permission on the folder
    // alone.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    Playtest::ObeyFileModes();
    Restart();
    Store().Save("changed", "new");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moved aside")));
    Restart();
    Playtest::ObeyFileModes(false);
    EXPECT_THAT(Store().Values(), ElementsAre(Pair("changed", "new"), Pair("kept", "old")));
}

TEST_F(KeyValueStoreTest, KeepsASaveWhosePathIsLongerThanSQLiteTakes) {
    auto deep = folder;
    // Twelve names of 60 letters with their slashes add 732 characters to the path, while each
    // name stays within what file systems allow.
    for (int i = 0; i < 12; ++i) deep /= std::string(60, 'a' + i);
    Application::SetDataFolder(deep);
    {
        KeyValueStore store;
        store.Save("kept", "old");
        store.Commit();
        // There is no Commit after this one, so the store's destructor has to write it.
        store.Save("changed", "new");
    }
    EXPECT_THAT(KeyValueStore().Values(), ElementsAre(Pair("changed", "new"), Pair("kept", "old")));

    while (deep.string().size() < PATH_MAX) deep /= std::string(200, 'z');
    // The path is now at least PATH_MAX long, which the system itself does not take, so the store
    // has to refuse.
    Application::SetDataFolder(deep);
    EXPECT_THAT([] { KeyValueStore(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("too long")));
    Application::SetDataFolder(file.parent_path());
}

}  // namespace
