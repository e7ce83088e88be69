/*
 * Checks how the settings store and the text file readers cope with a path that can not be read as
 * expected. The store tests save Gold twice, so that the file holds 2 and the backup 1, then spoil
 * the file and expect a new store to load 1 and move the bad file aside. Another test shows that a
 * memory-only store leaves the disk alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "platform/base/Log.h"
#include "platform/settings/ConfigStore.h"
#include "platform/settings/Localization.h"
#include "platform/settings/SettingsStore.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::SettingsStore;

namespace {

void SaveGold(const fs::path& dir, int gold) {
    SettingsStore store(dir);
    store.Load();
    store.SetJson("Gold", gold);
    // A failed ASSERT only leaves this helper; the calling test goes on.
    ASSERT_TRUE(store.Save());
}

// Returns -1 for a missing or non-integer value, which no test here saves.
int GoldIn(const SettingsStore& store) {
    auto gold = store.GetJson("Gold");
    return gold && gold->is_number_integer() ? gold->get<int>() : -1;
}

}  // namespace

TEST(SettingsStoreHardening, FolderInPlaceOfTheFileIsKeptAsideAndTheBackupUsed) {
    TempDir dir;
    SaveGold(dir.Path(), 1);
    SaveGold(dir.Path(), 2);
    // Used only for its paths; it is never loaded.
    SettingsStore probe(dir.Path());
    fs::remove(probe.FilePath());
    // The inner folder makes it possible to check later that the whole folder was moved, contents
    // included.
    fs::create_directories(probe.FilePath() / "inside");

    LogCapture log;
    SettingsStore store(dir.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(GoldIn(store), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not read settings file '" + probe.FilePath().string() +
                                                  "': " + probe.FilePath().string() + " is a directory."));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "settings.json.corrupt-1" / "inside"));
    store.SetJson("Gold", 3);
    // Saving works only if the folder no longer blocks the file's path.
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_regular_file(probe.FilePath()));
}

TEST(SettingsStoreHardening, OversizedFileIsKeptAsideAndTheBackupUsed) {
    TempDir dir;
    SaveGold(dir.Path(), 1);
    SaveGold(dir.Path(), 2);
    SettingsStore probe(dir.Path());
    {
        // Valid JSON, so only its size can refuse it.
        std::ofstream out(probe.FilePath(), std::ios::binary | std::ios::trunc);
        // The padding alone is as long as the limit, so the JSON around it takes the file over.
        // Gold is 9 here, so reading the file anyway would show up as 9 instead of the backup's 1.
        out << "{\"Gold\": 9, \"Pad\": \"" << std::string(SettingsStore::MaxFileBytes, 'x') << "\"}";
    }
    LogCapture log;
    SettingsStore store(dir.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(GoldIn(store), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not read settings file '" + probe.FilePath().string() +
                                                  "': the file is larger than " +
                                                  std::to_string(SettingsStore::MaxFileBytes) + " bytes."));
    // The file set aside is kept at its full size, not cut at the limit.
    EXPECT_GT(fs::file_size(dir.Path() / "settings.json.corrupt-1"), SettingsStore::MaxFileBytes);
}

TEST(SettingsStoreHardening, MemoryOnlyStoreReadsTheFileButNeverWritesIt) {
    TempDir dir;
    // Saved once only, so there is no backup yet. A backup file at the end would mean that the
    // memory-only Save had touched the disk.
    SaveGold(dir.Path(), 31);
    SettingsStore probe(dir.Path());
    const std::string before = TempDir::Read(probe.FilePath());

    SettingsStore store(dir.Path());
    store.Load();
    store.SetMemoryOnly(true);
    EXPECT_EQ(GoldIn(store), 31);
    store.SetJson("Gold", 1);
    // Reports success although nothing is written; the new value lives in this store alone.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(GoldIn(store), 1);
    EXPECT_EQ(TempDir::Read(probe.FilePath()), before);
    EXPECT_FALSE(fs::exists(probe.BackupPath()));
    EXPECT_FALSE(fs::exists(probe.TempPath()));
}

TEST(FileReaders, FolderInPlaceOfAConfigOrDictionaryFailsNamingIt) {
    TempDir dir;
    const fs::path folder = dir.Path() / "DefaultConfig.txt";
    // A folder under the name of a file: both readers must fail with a message that names the
    // path.
    fs::create_directories(folder);

    platform::ConfigStore config;
    const platform::LoadResult configLoaded = config.LoadFromFile(folder);
    EXPECT_FALSE(configLoaded);
    EXPECT_EQ(configLoaded.Message, folder.string() + " is a directory");

    platform::Localization localization;
    const platform::LoadResult dictionaryLoaded = localization.LoadDictionaryFromFile(folder);
    EXPECT_FALSE(dictionaryLoaded);
    EXPECT_EQ(dictionaryLoaded.Message, folder.string() + " is a directory");
}
