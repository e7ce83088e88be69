/*
 * Keeps the settings as one JSON object in memory and moves it between there and disk. Load fills
 * m_Root from the main file or its backup, the getters and setters touch only m_Root, and Save
 * serialises it and hands the text to Write. Two pieces of state steer saving: m_SaveBlocked, set
 * when an unreadable file could not be moved away, and the remembered text, time and size, which
 * let an unchanged record skip the disk. An open batch postpones the write until the outermost one
 * closes.
 */
#include "platform/settings/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// Appends to the file name itself, without a separator and without replacing the extension:
// "settings.json" with ".bak" gives "settings.json.bak".
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes the whole text and syncs it to the device before returning.
bool WriteSynced(const fs::path& path, std::string_view text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The text is taken before close, which may overwrite errno.
            error = ErrnoText();
            ::close(fd);
            return false;
        }
        // write may accept only part of the text. With 5000 bytes left and 4096 taken, the next
        // turn starts 4096 bytes further on with 904 left.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fdatasync(fd) != 0) {
        error = ErrnoText();
        ::close(fd);
        return false;
    }
    // close can still report a delayed write error, so a failure here also stops the caller from
    // renaming this file into place.
    if (::close(fd) != 0) {
        error = ErrnoText();
        return false;
    }
    return true;
}

// Makes the renames themselves durable; best effort, a failure here loses nothing already written.
void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

SettingsStore::SettingsStore(fs::path dataDirectory)
    : m_Directory(dataDirectory.empty() ? DefaultDataDirectory() : std::move(dataDirectory)) {}

// A variable that is set but empty counts as unset. The last fallback is relative, so it depends
// on the working directory.
fs::path SettingsStore::DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] != '\0') {
        return fs::path(xdg) / "arena";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return fs::path(home) / ".local" / "share" / "arena";
    }
    return fs::path("arena-data");
}

fs::path SettingsStore::BackupPath() const {
    return WithSuffix(FilePath(), ".bak");
}

fs::path SettingsStore::TempPath() const {
    return WithSuffix(FilePath(), ".tmp");
}

// Fills `out` only on success; on every failure it stays untouched and `error` holds the reason.
bool SettingsStore::TryRead(const fs::path& path, nlohmann::json& out, std::string& error) const {
    if (auto problem = RegularFile::Problem(path)) {
        error = *problem;
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    // A failed size query is not an error by itself; the open below then decides.
    if (!ec && size > MaxFileBytes) {
        error = "the file is larger than " + std::to_string(MaxFileBytes) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "the file can not be opened";
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "the file can not be read";
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value instead of being
    // thrown.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        error = "the file is not valid JSON";
        return false;
    }
    // The rest of the class looks up m_Root by key, so valid JSON such as an array or a number is
    // refused here to keep the root an object.
    if (!parsed.is_object()) {
        error = "the file does not hold a JSON object";
        return false;
    }
    out = std::move(parsed);
    return true;
}

// Renames to the first free number from 1 to 9999: if "settings.json.corrupt-1" exists, the file
// becomes "settings.json.corrupt-2". Earlier kept files are not overwritten.
bool SettingsStore::KeepAside(const fs::path& path) {
    for (int n = 1; n < 10000; ++n) {
        const fs::path aside = WithSuffix(path, "." + std::string("corrupt-") + std::to_string(n));
        if (Exists(aside)) {
            continue;
        }
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (ec) {
            Log::Error("Can not keep settings file '{0}' aside as '{1}': {2}. Settings will not be saved.",
                       path.string(), aside.string(), ec.message());
            return false;
        }
        Log::Warning("Settings file '{0}' kept aside as '{1}'.", path.string(), aside.string());
        return true;
    }
    Log::Error("Can not keep settings file '{0}' aside: too many kept files. Settings will not be saved.",
               path.string());
    return false;
}

bool SettingsStore::Load() {
    m_Root = nlohmann::json::object();
    m_SaveBlocked = false;
    // With no remembered text the next Save has to write, unless the main file is read
    // successfully below.
    m_OnDisk.clear();

    const fs::path file = FilePath();
    const fs::path backup = BackupPath();
    bool lostSomething = false;
    for (const fs::path& candidate : {file, backup}) {
        if (!Exists(candidate)) {
            continue;
        }
        std::string error;
        nlohmann::json root;
        if (TryRead(candidate, root, error)) {
            m_Root = std::move(root);
            // After a restore from the backup nothing is remembered, so the next Save writes the
            // main file anew. If that file is missing by then, Write skips its backup step and the
            // good backup survives.
            if (candidate != file) {
                Log::Warning("Settings restored from backup '{0}'.", candidate.string());
            } else {
                // Remembers the reserialised text, not the raw bytes, so a file that differs only
                // in whitespace or key order counts as unchanged.
                RememberOnDisk(Serialize());
            }
            return true;
        }
        Log::Error("Can not read settings file '{0}': {1}.", candidate.string(), error);
        lostSomething = true;
        // The block outlasts this loop: even when the backup then loads and Load returns true,
        // saves are refused until another Load clears the flag.
        if (!KeepAside(candidate)) {
            m_SaveBlocked = true;
        }
    }
    if (lostSomething) {
        Log::Warning("Settings start from defaults.");
        return false;
    }
    return true;
}

bool SettingsStore::HasSetting(std::string_view key) const {
    return m_Root.contains(key);
}

bool SettingsStore::RemoveSetting(std::string_view key) {
    auto it = m_Root.find(key);
    if (it == m_Root.end()) {
        return false;
    }
    m_Root.erase(it);
    return true;
}

void SettingsStore::RemoveAllSettings() {
    m_Root = nlohmann::json::object();
}

int SettingsStore::Count() const {
    return static_cast<int>(m_Root.size());
}

bool SettingsStore::GetBool(std::string_view key, bool defaultValue) const {
    auto it = m_Root.find(key);
    if (it == m_Root.end()) {
        return defaultValue;
    }
    // There is no conversion: a stored 1 with a default of false logs a warning and gives false.
    if (!it->is_boolean()) {
        Log::Warning("Setting '{0}' is not a boolean; using {1}.", key, defaultValue);
        return defaultValue;
    }
    return it->get<bool>();
}

void SettingsStore::SetBool(std::string_view key, bool value) {
    m_Root[std::string(key)] = value;
}

std::optional<nlohmann::json> SettingsStore::GetJson(std::string_view key) const {
    auto it = m_Root.find(key);
    if (it == m_Root.end()) {
        return std::nullopt;
    }
    return *it;
}

void SettingsStore::SetJson(std::string_view key, nlohmann::json value) {
    m_Root[std::string(key)] = std::move(value);
}

void SettingsStore::ReportBadObject(std::string_view key, const char* what) const {
    Log::Warning("Setting '{0}' can not be read as an object: {1}", key, what);
}

// nlohmann's default object type keeps its keys sorted, so equal settings give equal text whatever
// order they were set in. FileStillHolds relies on this when it compares texts.
std::string SettingsStore::Serialize() const {
    // Invalid UTF-8 in a stored text is replaced rather than failing the whole save.
    return m_Root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

bool SettingsStore::Save() {
    // Tested before the batch depth, so a memory-only save leaves no write waiting for the batch's
    // end.
    if (m_MemoryOnly) {
        return true;
    }
    if (m_BatchDepth > 0) {
        m_SaveWaiting = true;
        // True here means only that the save was noted; the write happens in CloseBatch, which
        // reports a failure through the log alone.
        return true;
    }
    std::string text = Serialize();
    // Nothing changed since the file was read or written: writing it again would only cost a sync.
    if (!m_SaveBlocked && FileStillHolds(text)) {
        return true;
    }
    return Write(std::move(text));
}

// Must run once the text is in place under its final name, since time and size are read from that
// file. If either query fails the text is dropped, which makes the next Save write.
void SettingsStore::RememberOnDisk(std::string text) {
    std::error_code ec;
    const fs::path file = FilePath();
    m_OnDiskTime = fs::last_write_time(file, ec);
    const std::uintmax_t size = ec ? 0 : fs::file_size(file, ec);
    m_OnDisk = ec ? std::string() : std::move(text);
    m_OnDiskSize = size;
}

bool SettingsStore::FileStillHolds(const std::string& text) const {
    // Serialised text is at least "{}", so an empty m_OnDisk can only mean that the file's content
    // is not known.
    if (m_OnDisk.empty() || text != m_OnDisk) {
        return false;
    }
    std::error_code ec;
    const fs::path file = FilePath();
    const fs::file_time_type time = fs::last_write_time(file, ec);
    if (ec || time != m_OnDiskTime) {
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    return !ec && size == m_OnDiskSize;
}

void SettingsStore::CloseBatch() {
    // The order of the tests matters, as the middle one does the decrement. With two nested
    // batches the inner close goes from 2 to 1 and returns; the outer reaches 0 and saves if a
    // save was asked for.
    if (m_BatchDepth <= 0 || --m_BatchDepth > 0 || !m_SaveWaiting) {
        return;
    }
    // The depth is already 0 here, so this Save goes on to the file instead of setting the flag
    // again.
    m_SaveWaiting = false;
    Save();
}

bool SettingsStore::Write(std::string text) {
    const fs::path file = FilePath();
    if (m_SaveBlocked) {
        Log::Error("Settings not saved: '{0}' could not be read and could not be kept aside.", file.string());
        return false;
    }
    std::error_code ec;
    fs::create_directories(m_Directory, ec);
    if (ec) {
        Log::Error("Can not create settings folder '{0}': {1}.", m_Directory.string(), ec.message());
        return false;
    }

    // The temporary file sits in the same folder as the target, so the rename stays within one
    // file system and can replace the file in one step.
    const fs::path temp = TempPath();
    std::string error;
    if (!WriteSynced(temp, text, error)) {
        Log::Error("Can not write settings file '{0}': {1}.", temp.string(), error);
        fs::remove(temp, ec);
        return false;
    }

    // A hard link keeps the previous copy without a moment in which the file itself is missing.
    if (Exists(file)) {
        const fs::path backup = BackupPath();
        // A hard link can not be made over an existing name, so the old backup has to go first.
        // The main file stays in place meanwhile.
        fs::remove(backup, ec);
        fs::create_hard_link(file, backup, ec);
        if (ec) {
            // Covers file systems without hard links. If the copy fails too, the save still goes
            // on, with only a warning.
            fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec);
        }
        if (ec) {
            Log::Warning("Can not keep settings backup '{0}': {1}.", backup.string(), ec.message());
        }
    }

    // The rename points the name at the new file; a hard-linked backup still refers to the old
    // content.
    fs::rename(temp, file, ec);
    if (ec) {
        Log::Error("Can not replace settings file '{0}': {1}.", file.string(), ec.message());
        fs::remove(temp, ec);
        return false;
    }
    SyncDirectory(m_Directory);
    ++m_WriteCount;
    RememberOnDisk(std::move(text));
    return true;
}

}  // namespace platform
