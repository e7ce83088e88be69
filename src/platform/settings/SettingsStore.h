#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Key-value settings kept in one JSON file (settings.json) in the user's data folder.
//
// Saves are atomic: the new text goes to "<file>.tmp" (flushed and synced), the current file is kept as
// "<file>.bak", then the temporary file is renamed over the file, so a crash at any point leaves a readable record.
// A file that cannot be read or parsed is moved aside as "<file>.corrupt-<n>" before anything replaces it, and
// the store falls back to the backup, else to an empty store. Nothing here throws.
class SettingsStore {
public:
    static constexpr const char* FileName = "settings.json";
    // A record of a few kilobytes; a file far larger is not one the game wrote, and reading it would stall every
    // save. Such a file is kept aside like an unreadable one. [Units: bytes]
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;

    // An empty directory means DefaultDataDirectory().
    explicit SettingsStore(std::filesystem::path dataDirectory = {});

    // $XDG_DATA_HOME/arena, else $HOME/.local/share/arena, else ./arena-data.
    static std::filesystem::path DefaultDataDirectory();

    const std::filesystem::path& DataDirectory() const { return m_Directory; }
    std::filesystem::path FilePath() const { return m_Directory / FileName; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;

    // Reads the file (or its backup); true when a stored record was read or there was none yet.
    // False only when the settings had to fall back to defaults because nothing readable was left.
    bool Load();

    bool HasSetting(std::string_view key) const;
    bool RemoveSetting(std::string_view key);
    void RemoveAllSettings();
    int Count() const;

    // A value of another type is logged and the default returned.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);

    // The stored JSON value, or nothing when the key is absent.
    std::optional<nlohmann::json> GetJson(std::string_view key) const;
    void SetJson(std::string_view key, nlohmann::json value);

    // Through nlohmann's to_json/from_json for T; a value that does not convert is logged and gives nothing.
    template <typename T>
    std::optional<T> GetObject(std::string_view key) const {
        auto value = GetJson(key);
        if (!value) {
            return std::nullopt;
        }
        try {
            return value->get<T>();
        } catch (const std::exception& e) {
            ReportBadObject(key, e.what());
            return std::nullopt;
        }
    }
    template <typename T>
    void SetObject(std::string_view key, const T& value) {
        SetJson(key, nlohmann::json(value));
    }

    // Writes every setting to the file; false (and logged) when the file could not be written. In memory only,
    // nothing is written and the save counts as done. A record unchanged since this store last wrote or read it
    // is not written again. Inside a batch the write waits for the batch's end.
    bool Save();

    // Several changes that make one: the saves asked for while a batch is open become one write when the
    // outermost batch closes. A crash inside a batch leaves the file as it was before it, whole.
    class Batch {
    public:
        explicit Batch(SettingsStore& store) : m_Store(store) { ++m_Store.m_BatchDepth; }
        ~Batch() { m_Store.CloseBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& m_Store;
    };
    bool InBatch() const { return m_BatchDepth > 0; }
    // Writes made to the file since construction (tests and benchmarks count them).
    int WriteCount() const { return m_WriteCount; }

    // A run that must not leave its values behind (a forced test level on the player's own record): the file is
    // still read, but saves from now on stay in memory.
    void SetMemoryOnly(bool memoryOnly) { m_MemoryOnly = memoryOnly; }
    bool MemoryOnly() const { return m_MemoryOnly; }

    // The serialised text Save writes.
    std::string Serialize() const;

private:
    bool TryRead(const std::filesystem::path& path, nlohmann::json& out, std::string& error) const;
    bool KeepAside(const std::filesystem::path& path);
    void ReportBadObject(std::string_view key, const char* what) const;
    void CloseBatch();
    bool Write(std::string text);
    void RememberOnDisk(std::string text);
    bool FileStillHolds(const std::string& text) const;

    std::filesystem::path m_Directory;
    nlohmann::json m_Root = nlohmann::json::object();
    // Set when an unreadable file could not be moved aside; saving would destroy it, so saving is refused.
    bool m_SaveBlocked = false;
    bool m_MemoryOnly = false;
    int m_BatchDepth = 0;
    bool m_SaveWaiting = false;
    int m_WriteCount = 0;
    // The text the file is known to hold (last written or read; empty when not known), and the file's size and
    // time then: a file changed behind the store's back is written again.
    std::string m_OnDisk;
    std::filesystem::file_time_type m_OnDiskTime{};
    std::uintmax_t m_OnDiskSize = 0;
};

}  // namespace platform
