#pragma once

#include <filesystem>
#include <string>

// A private copy of the shipped start-up assets that a test may break.
class AssetsCopy {
public:
    explicit AssetsCopy(const std::string& tag);
    ~AssetsCopy();
    AssetsCopy(const AssetsCopy&) = delete;
    AssetsCopy& operator=(const AssetsCopy&) = delete;

    const std::filesystem::path& Root() const { return m_Root; }
    std::string RootString() const { return m_Root.string(); }
    void Remove(const std::string& relative) const;
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path m_Root;
};
