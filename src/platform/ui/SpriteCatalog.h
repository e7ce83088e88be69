#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Sprite.h"

namespace platform {

class AssetRoot;

// The pictures the UI can show, by asset path ("Normal/Setting/Sound1"). Filled from the sprite recipes of the
// assets ("Sprites/<path>.json", a JSON object whose optional "size" is [width, height] in pixels, 64 x 64 when
// missing) or registered in code.
class SpriteCatalog {
public:
    static constexpr const char* Folder = "Sprites";
    static constexpr float DefaultSize = 64.0f;  // [Units: pixels]

    void Register(std::string path, glm::vec2 size);
    bool Has(std::string_view path) const { return m_Sizes.find(path) != m_Sizes.end(); }
    // A sprite for the path (pivot at the corner when asked); false and a message naming the path otherwise.
    bool Load(std::string_view path, SpritePtr& sprite, std::string& error, glm::vec2 pivot = glm::vec2(0.5f)) const;
    // Adds every recipe below the folder; problems are appended to errors (the good recipes still count).
    bool LoadFolder(const AssetRoot& root, std::vector<std::string>& errors, const std::string& folder = Folder);
    std::size_t Count() const { return m_Sizes.size(); }
    void Clear() { m_Sizes.clear(); }

private:
    std::map<std::string, glm::vec2, std::less<>> m_Sizes;
};

}  // namespace platform
