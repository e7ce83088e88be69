/*
 * Keeps a map from picture path to pixel size and makes a new Sprite from it on each successful
 * Load. LoadFolder fills the map from JSON recipes, skipping a bad one with a message and going on
 * with the rest; Register adds or replaces a single entry. No image data is read here.
 */
#include "platform/ui/SpriteCatalog.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetRoot.h"

namespace platform {

void SpriteCatalog::Register(std::string path, glm::vec2 size) {
    m_Sizes[std::move(path)] = size;
}

bool SpriteCatalog::Load(std::string_view path, SpritePtr& sprite, std::string& error, glm::vec2 pivot) const {
    auto it = m_Sizes.find(path);
    if (it == m_Sizes.end()) {
        // On failure sprite is left as it was.
        error = "Can not load sprite '" + std::string(path) + "': no such picture.";
        return false;
    }
    auto loaded = std::make_shared<Sprite>();
    loaded->Name = it->first;
    loaded->Size = it->second;
    loaded->Pivot = pivot;
    sprite = std::move(loaded);
    return true;
}

bool SpriteCatalog::LoadFolder(const AssetRoot& root, std::vector<std::string>& errors, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path base = root.Path() / folder;
    std::error_code code;
    if (!fs::is_directory(base, code)) {
        return true;  // no pictures yet
    }
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator it(base, code), end; !code && it != end; it.increment(code)) {
        if (it->is_regular_file(code) && it->path().extension() == ".json") {
            // The key is the path below the folder with forward slashes and no extension, so
            // Normal/Setting/Sound1.json is stored as Normal/Setting/Sound1.
            names.push_back(fs::relative(it->path(), base, code).replace_extension().generic_string());
        }
    }
    // Directory order is unspecified; sorting makes the order of the messages repeatable.
    std::sort(names.begin(), names.end());
    bool ok = true;
    for (const std::string& name : names) {
        const std::string relative = folder + "/" + name + ".json";
        const std::string file = root.DisplayName(relative);
        std::string text;
        std::string readError;
        if (!root.ReadText(relative, text, readError, 1024u * 1024u)) {
            errors.push_back(file + ": " + readError);
            ok = false;
            continue;
        }
        // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
        // next.
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            errors.push_back(file + ": expected a JSON object");
            ok = false;
            continue;
        }
        glm::vec2 size(DefaultSize);
        if (auto it = json.find("size"); it != json.end()) {
            const auto& value = *it;
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number() ||
                value[0].get<double>() <= 0.0 || value[1].get<double>() <= 0.0) {
                errors.push_back(file + ": field 'size': expected [width, height] above 0");
                ok = false;
                continue;
            }
            size = glm::vec2(value[0].get<float>(), value[1].get<float>());
        }
        // Reached only by recipes that passed the checks, so a bad size does not fall back to the
        // default.
        Register(name, size);
    }
    return ok;
}

}  // namespace platform
