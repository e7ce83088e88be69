#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// One font file to open, and the family to pick when the file is a collection (.ttc).
struct FontSource {
    std::string Path;
    std::string Family;

    bool operator==(const FontSource&) const = default;
};

// The game's fonts as recipes of system fonts ("<assets>/Fonts/Fonts.json": per font name a "default" face, a face
// per language name such as "ChineseSimplified", and a "fallback" list of families). A font name resolves to a chain
// of files that exist: the language's face, the default face, the fallback families, then the system fonts every
// build installs, so a glyph the first font lacks (a Chinese name in an English game) comes from a later one.
class FontRecipes {
public:
    // Reads the recipe file under assetsDir; a missing or broken file leaves only the built-in chain (logged).
    explicit FontRecipes(const std::string& assetsDir = {});

    // Recipes from JSON text, for tests and tools. False (nothing changed) when it is not an object of recipes.
    bool LoadFromText(std::string_view json);

    // Files for the font in this language ("English", "ChineseSimplified", ...), first choice first, each once.
    // An empty or unknown name takes the first recipe. Empty when no font file exists at all.
    std::vector<FontSource> Resolve(std::string_view fontName, std::string_view language) const;

    // Where the known font families live on Debian, by family and style ("Bold" or "Regular").
    static std::vector<std::string> KnownPaths(std::string_view family, std::string_view style);

private:
    struct Face {
        std::string Family;
        std::string Style;
        std::string File;
    };
    struct Recipe {
        std::map<std::string, Face, std::less<>> Faces;  // "default" and language names
        std::vector<std::string> Fallback;
    };
    static Face ReadFace(const nlohmann::json& face);

    std::map<std::string, Recipe, std::less<>> m_Recipes;
};

}  // namespace platform
