/*
 * Checks how SettingsStore keeps named values in a JSON file, and what it does when that file, its
 * backup or its folder is missing, damaged or blocked. SaveGold and LoadGold each build their own
 * store, so a number passes from one to the other only through the disk. Tests that need a backup
 * with known content save twice, because the first record becomes the backup of the second. The
 * test of the default folder works on environment variables instead of files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/base/Log.h"
#include "platform/settings/SettingsStore.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::SettingsStore;

namespace {

struct Point {
    int X = 0;
    int Y = 0;
};
// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the namespace of Point for SetObject and GetObject to accept it.
void to_json(nlohmann::json& j, const Point& p) {
    j = nlohmann::json{{"X", p.X}, {"Y", p.Y}};
}
void from_json(const nlohmann::json& j, Point& p) {
    // at() throws on an absent key and get_to() on a wrong type, so an incomplete object raises an
    // error instead of giving a Point with zeros.
    j.at("X").get_to(p.X);
    j.at("Y").get_to(p.Y);
}

// Saves a store holding Gold = gold in dir.
void SaveGold(const fs::path& dir, int gold) {
    SettingsStore store(dir);
    store.Load();
    store.SetJson("Gold", gold);
    // ASSERT_TRUE returns from this helper alone and needs it to return void; the calling test
    // carries on after a failure.
    ASSERT_TRUE(store.Save());
}

// Reads through a new store and ignores the result of Load, so a value recovered from the backup
// counts too. Gives -1 when Gold is absent or not an integer, so tests should save other numbers
// than -1.
int LoadGold(const fs::path& dir) {
    SettingsStore store(dir);
    store.Load();
    auto gold = store.GetJson("Gold");
    return gold && gold->is_number_integer() ? gold->get<int>() : -1;
}

// Looks in dir itself, not in subfolders, and matches kept copies of both the settings file and
// its backup. The order of the result is unspecified, so index it only after checking that it
// holds one entry.
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

}  // namespace

TEST(SettingsStore, ValuesRoundTripThroughTheFile) {
    TempDir dir;
    {
        SettingsStore store(dir.Path());
        EXPECT_TRUE(store.Load());
        store.SetBool("Setting.MusicMuted", true);
        store.SetObject("Point", Point{3, -4});
        store.SetJson("Text", "héllo");
        ASSERT_TRUE(store.Save());
    }
    // The writing store is gone by now, so the values below can only come from the file.
    SettingsStore store(dir.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.Count(), 3);
    EXPECT_TRUE(store.HasSetting("Point"));
    EXPECT_TRUE(store.GetBool("Setting.MusicMuted", false));
    // The same absent name is asked with both defaults, which shows that the answer is the default
    // and not a fixed value.
    EXPECT_FALSE(store.GetBool("Setting.SoundMuted", false));
    EXPECT_TRUE(store.GetBool("Setting.SoundMuted", true));
    auto point = store.GetObject<Point>("Point");
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->X, 3);
    EXPECT_EQ(point->Y, -4);
    EXPECT_EQ(store.GetJson("Text")->get<std::string>(), "héllo");
    EXPECT_TRUE(store.RemoveSetting("Point"));
    EXPECT_FALSE(store.RemoveSetting("Point"));
    EXPECT_FALSE(store.HasSetting("Point"));
}

// Nothing is loaded or saved here: the reads work on the values held in memory.
TEST(SettingsStore, WrongTypesGiveTheDefaultAndALog) {
    TempDir dir;
    SettingsStore store(dir.Path());
    store.SetJson("Flag", "yes");
    store.SetJson("Point", nlohmann::json{{"X", "three"}});
    LogCapture log;
    EXPECT_TRUE(store.GetBool("Flag", true));
    EXPECT_FALSE(store.GetObject<Point>("Point").has_value());
    EXPECT_FALSE(store.GetObject<Point>("Missing").has_value());
    // Three of the reads find nothing usable, but only the text in Flag and the text in X are
    // wrong types. The absent name must stay silent, hence two entries and not three.
    EXPECT_EQ(log.Entries().size(), 2u);
}

// Neither a nor b exists at first, so the save has to create two levels, and the Load inside
// SaveGold has to cope with an absent folder.
TEST(SettingsStore, MissingFolderIsCreatedOnSave) {
    TempDir dir;
    const fs::path nested = dir.Path() / "a" / "b";
    SaveGold(nested, 7);
    EXPECT_TRUE(fs::exists(nested / SettingsStore::FileName));
    EXPECT_EQ(LoadGold(nested), 7);
}

TEST(SettingsStore, SaveKeepsThePreviousCopyAndLeavesNoTemporaryFile) {
    TempDir dir;
    SaveGold(dir.Path(), 1);
    SaveGold(dir.Path(), 2);
    // This store is never loaded; it only supplies the paths.
    SettingsStore store(dir.Path());
    EXPECT_FALSE(fs::exists(store.TempPath()));
    EXPECT_NE(TempDir::Read(store.BackupPath()).find('1'), std::string::npos);
    EXPECT_EQ(LoadGold(dir.Path()), 2);
}

TEST(SettingsStore, InterruptedWriteLeavesThePreviousRecordReadable) {
    TempDir dir;
    SaveGold(dir.Path(), 5);
    SettingsStore probe(dir.Path());
    // A crash after the temporary file was (partly) written but before the rename.
    TempDir::Write(probe.TempPath(), "{\"Gold\": 9");
    EXPECT_EQ(LoadGold(dir.Path()), 5);
    // The next save replaces the stale temporary file.
    SaveGold(dir.Path(), 6);
    EXPECT_EQ(LoadGold(dir.Path()), 6);
    EXPECT_FALSE(fs::exists(probe.TempPath()));
}

// Two saves are needed because the first has no earlier record to back up. After them the file
// holds 1 in the backup and 2 in the main copy, so losing the main copy must give 1.
TEST(SettingsStore, MissingFileWithBackupUsesTheBackup) {
    TempDir dir;
    SaveGold(dir.Path(), 1);
    SaveGold(dir.Path(), 2);
    SettingsStore probe(dir.Path());
    fs::remove(probe.FilePath());
    EXPECT_EQ(LoadGold(dir.Path()), 1);
}

TEST(SettingsStore, CorruptFileIsKeptAsideAndTheBackupUsed) {
    TempDir dir;
    SaveGold(dir.Path(), 1);
    SaveGold(dir.Path(), 2);
    SettingsStore probe(dir.Path());
    TempDir::Write(probe.FilePath(), "{ not json");

    LogCapture log;
    SettingsStore store(dir.Path());
    // Load still reports success, since the backup supplied a whole record.
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.GetJson("Gold")->get<int>(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not read settings file '" + probe.FilePath().string() +
                                                  "': the file is not valid JSON."));
    const auto kept = CorruptCopies(dir.Path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename().string(), "settings.json.corrupt-1");
    EXPECT_EQ(TempDir::Read(kept[0]), "{ not json");

    // Saving now must not touch the kept copy.
    store.SetJson("Gold", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(TempDir::Read(kept[0]), "{ not json");
    EXPECT_EQ(LoadGold(dir.Path()), 3);
}

TEST(SettingsStore, CorruptFileAndBackupFallBackToDefaultsKeepingBoth) {
    TempDir dir;
    SettingsStore probe(dir.Path());
    // An array is valid JSON but not an object with named values, so it has to be treated as
    // corrupt just like the empty backup.
    TempDir::Write(probe.FilePath(), "[1, 2]");
    TempDir::Write(probe.BackupPath(), "");
    // An older kept copy is not overwritten: the next free number is used.
    TempDir::Write(dir.Path() / "settings.json.corrupt-1", "old");

    LogCapture log;
    SettingsStore store(dir.Path());
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Settings start from defaults."));
    EXPECT_EQ(TempDir::Read(dir.Path() / "settings.json.corrupt-1"), "old");
    EXPECT_EQ(TempDir::Read(dir.Path() / "settings.json.corrupt-2"), "[1, 2]");
    // The backup is numbered apart from the main file: its first kept copy gets 1 although the
    // main file is already at 2.
    EXPECT_TRUE(fs::exists(dir.Path() / "settings.json.bak.corrupt-1"));
    EXPECT_FALSE(fs::exists(probe.FilePath()));
    EXPECT_TRUE(store.Save());
}

TEST(SettingsStore, UnwritableFolderFailsTheSaveWithoutLosingTheRecord) {
    TempDir dir;
    SaveGold(dir.Path(), 4);
    // A file where the folder should be makes every write fail, like a full or read-only disk.
    const fs::path blocked = dir.Path() / "blocked";
    TempDir::Write(blocked, "x");
    // A folder cannot be created below a regular file whatever the user's rights are, so this also
    // fails for an administrator, whom permission bits would not stop.
    SettingsStore store(blocked / "inner");
    store.SetJson("Gold", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(LoadGold(dir.Path()), 4);
}

TEST(SettingsStore, DefaultFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because a later setenv or unsetenv may invalidate the pointer from
    // getenv. The pointer itself is afterwards only compared with null.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    // EXPECT and not ASSERT, because an early return would skip restoring the variables for the
    // tests that follow.
    EXPECT_EQ(SettingsStore::DefaultDataDirectory(), fs::path("/tmp/xdg-test/arena"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/tmp/home-test", 1);
    EXPECT_EQ(SettingsStore::DefaultDataDirectory(), fs::path("/tmp/home-test/.local/share/arena"));
    if (oldXdg) {
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
    if (oldHome) {
        setenv("HOME", savedHome.c_str(), 1);
    }
}

// Four saves and one write: the save after loading and the repeated save have nothing new, and
// setting Gold to the 4 it already holds does not count as a change.
TEST(SettingsStore, SaveOfAnUnchangedRecordWritesNothing) {
    TempDir dir;
    SaveGold(dir.Path(), 3);
    SettingsStore store(dir.Path());
    ASSERT_TRUE(store.Load());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.WriteCount(), 0) << "just read";
    store.SetJson("Gold", 4);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Save());
    store.SetJson("Gold", 4);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_EQ(LoadGold(dir.Path()), 4);
}

// Save must compare with what is on disk and not just with its own memory. Nothing is set between
// the two saves, yet the count must go from 1 to 2.
TEST(SettingsStore, FileChangedBehindTheStoreIsWrittenAgain) {
    struct Case {
        const char* What;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*Change)(const fs::path& file);
    };
    const Case cases[] = {
        {"removed", [](const fs::path& file) { fs::remove(file); }},
        {"overwritten with other text", [](const fs::path& file) { TempDir::Write(file, "{\"Gold\": 77777}"); }},
        {"truncated", [](const fs::path& file) { TempDir::Write(file, "{\"Go"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        SettingsStore store(dir.Path());
        store.Load();
        store.SetJson("Gold", 12);
        ASSERT_TRUE(store.Save());
        c.Change(store.FilePath());
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.WriteCount(), 2);
        EXPECT_EQ(LoadGold(dir.Path()), 12);
    }
}

TEST(SettingsStore, BatchWritesOnceWhenTheOutermostBatchCloses) {
    TempDir dir;
    SaveGold(dir.Path(), 1);
    SettingsStore store(dir.Path());
    store.Load();
    {
        SettingsStore::Batch outer(store);
        for (int gold = 2; gold <= 5; ++gold) {
            store.SetJson("Gold", gold);
            // Inside a batch Save reports success without touching the disk; the four calls only
            // leave a request for the outer batch.
            EXPECT_TRUE(store.Save());
        }
        {
            SettingsStore::Batch inner(store);
            store.SetJson("Name", "Rex");
            store.Save();
        }
        // Closing the inner batch must neither write nor end the outer one.
        EXPECT_TRUE(store.InBatch());
        EXPECT_EQ(store.WriteCount(), 0);
        // A crash here finds the record from before the batch, whole.
        EXPECT_EQ(LoadGold(dir.Path()), 1);
    }
    EXPECT_FALSE(store.InBatch());
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_EQ(LoadGold(dir.Path()), 5);
    // A fresh store proves that the name set in the inner batch reached the file together with the
    // last Gold.
    SettingsStore reread(dir.Path());
    reread.Load();
    EXPECT_EQ(reread.GetJson("Name"), nlohmann::json("Rex"));
}

// A changed value alone is no request to write: without a call to Save the closing batch leaves
// the folder without a file.
TEST(SettingsStore, BatchWithoutASaveWritesNothing) {
    TempDir dir;
    SettingsStore store(dir.Path());
    store.Load();
    {
        SettingsStore::Batch batch(store);
        store.SetJson("Gold", 9);
    }
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_FALSE(fs::exists(store.FilePath()));
}
