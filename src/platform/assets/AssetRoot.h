#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The folder that holds the game's assets (by default <repo>/assets). Asset names are relative to a sub folder
// ("Prefabs", "Scenes", "UI") without the ".json" extension; names that would leave the root are refused.
class AssetRoot {
public:
    explicit AssetRoot(std::filesystem::path root = DefaultPath());
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return m_Root; }
    // "Prefabs" + "Players/Hero" -> "Prefabs/Players/Hero.json". False with a message for unsafe or empty names.
    static bool ResolveName(std::string_view folder, std::string_view name, std::string& relative, std::string& error);
    // How a file is named in messages: the root's folder name and the relative path ("assets/Prefabs/X.json").
    std::string DisplayName(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // Reads a whole file; false with a message when missing, unreadable or larger than maxBytes.
    bool ReadText(const std::string& relative, std::string& text, std::string& error,
                  std::size_t maxBytes = 16u * 1024u * 1024u) const;

private:
    std::filesystem::path m_Root;
};

}  // namespace platform
