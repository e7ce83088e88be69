/*
 * Resolves a font name and language to an ordered list of font files present on disk. Construction
 * parses the recipe file into a map, and a failure there leaves the map empty. Resolving then
 * relies on the built-in table alone. Every candidate, from a recipe or the table, goes through
 * the same helper, which drops absent files and repeats, so the order in which candidates are
 * offered is the order of preference.
 */
#include "platform/render/FontRecipes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"
#include "platform/render/recipe/RecipeRules.h"

namespace platform {

namespace {

// One row of the built-in table. Family and style are matched exactly, case included, and rows
// that match equally well are returned in table order.
struct KnownFont {
    const char* Family;
    const char* Style;
    const char* Path;
};

// Debian's font packages (fonts-dejavu-core, fonts-wqy-zenhei, fonts-wqy-microhei, fonts-noto-cjk).
constexpr KnownFont kKnownFonts[] = {
    {"DejaVu Sans", "Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"DejaVu Sans", "Regular", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"Noto Sans CJK SC", "Bold", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    {"Noto Sans CJK SC", "Regular", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
    {"WenQuanYi Zen Hei", "Regular", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"},
    {"WenQuanYi Micro Hei", "Regular", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

// Tried after every recipe: a Latin face and a Chinese face, whichever of them is installed.
constexpr const char* kLastResort[] = {"DejaVu Sans", "WenQuanYi Zen Hei", "WenQuanYi Micro Hei", "Noto Sans CJK SC"};

// The error_code overload reports a path that can't be examined as false instead of throwing.
bool Exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// An entry offered twice keeps its earlier, more preferred place. Path and family must both match
// to be a repeat, so one collection file can appear once for each family in it.
void AddOnce(std::vector<FontSource>& chain, FontSource source) {
    if (!Exists(source.Path)) {
        return;
    }
    for (const FontSource& present : chain) {
        if (present == source) {
            return;
        }
    }
    chain.push_back(std::move(source));
}

// The style is a preference, not a filter: the family's other styles are added after it.
void AddFamily(std::vector<FontSource>& chain, const std::string& family, const std::string& style) {
    for (const std::string& path : FontRecipes::KnownPaths(family, style)) {
        AddOnce(chain, FontSource{path, family});
    }
}

}  // namespace

FontRecipes::FontRecipes(const std::string& assetsDir) {
    if (assetsDir.empty()) {
        return;
    }
    const std::string path = assetsDir + "/Fonts/Fonts.json";
    // When this check reports a problem, the file is never opened.
    if (auto problem = RegularFile::Problem(path)) {
        Log::Warning("Font recipes: {0}; texts use the system fonts.", *problem);
        return;
    }
    std::ifstream file(path);
    if (!file) {
        Log::Warning("Font recipes '{0}' are missing; texts use the system fonts.", path);
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!LoadFromText(text.str())) {
        Log::Warning("Font recipes '{0}' are not a JSON object of recipes; texts use the system fonts.", path);
    }
}

// Missing keys take the defaults given here. An empty File is harmless, because AddOnce rejects
// empty paths and the family's known paths are still tried.
FontRecipes::Face FontRecipes::ReadFace(const nlohmann::json& face) {
    Face out;
    if (!face.is_object()) {
        return out;
    }
    out.Family = face.value("family", std::string());
    out.Style = face.value("style", std::string("Regular"));
    out.File = face.value("file", std::string());
    return out;
}

bool FontRecipes::LoadFromText(std::string_view json) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) {
        return false;
    }
    // Recipes gather in a local map and replace the old ones only at the end, so a false return
    // leaves the current set untouched. An empty object is valid and clears it.
    std::map<std::string, Recipe, std::less<>> recipes;
    for (const auto& [name, body] : root.items()) {
        // A value of the wrong type would throw out of the first text drawn with the font.
        if (const std::vector<std::string> problems = RecipeRules::Font(body); !problems.empty()) {
            Log::Error("Font recipe '{0}' is unusable ({1}); its texts use the system fonts.", name, problems.front());
            continue;
        }
        Recipe recipe;
        for (const auto& [key, value] : body.items()) {
            // An array under "fallback" lists families; any other key holding an object becomes a
            // face, stored under that key as its language name.
            if (key == "fallback" && value.is_array()) {
                for (const nlohmann::json& family : value) {
                    if (family.is_string()) {
                        recipe.Fallback.push_back(family.get<std::string>());
                    }
                }
            } else if (value.is_object()) {
                recipe.Faces[key] = ReadFace(value);
            }
        }
        recipes[name] = std::move(recipe);
    }
    m_Recipes = std::move(recipes);
    return true;
}

std::vector<std::string> FontRecipes::KnownPaths(std::string_view family, std::string_view style) {
    std::vector<std::string> paths;
    // The asked style first, then any other style of the family: a regular face beats a missing glyph.
    for (const bool sameStyle : {true, false}) {
        for (const KnownFont& font : kKnownFonts) {
            // The first pass takes rows of the asked style, the second the rest. "DejaVu Sans" in
            // "Bold" gives the bold file, then the regular one; "WenQuanYi Zen Hei" in "Bold"
            // finds nothing in the first pass and its regular file in the second.
            if (family == font.Family && (style == font.Style) == sameStyle) {
                paths.emplace_back(font.Path);
            }
        }
    }
    return paths;
}

std::vector<FontSource> FontRecipes::Resolve(std::string_view fontName, std::string_view language) const {
    std::vector<FontSource> chain;
    auto recipe = m_Recipes.find(fontName);
    if (recipe == m_Recipes.end() && !m_Recipes.empty()) {
        // The map is sorted by name, so the first recipe is the alphabetical one, not the first in
        // the file: with "Title" and "Body", an unknown name takes "Body".
        recipe = m_Recipes.begin();
    }
    if (recipe != m_Recipes.end()) {
        // These point into m_Recipes, which stays unchanged for the length of this call.
        std::vector<const Face*> faces;
        if (auto own = recipe->second.Faces.find(language); own != recipe->second.Faces.end()) {
            faces.push_back(&own->second);
        }
        if (auto fallback = recipe->second.Faces.find("default"); fallback != recipe->second.Faces.end()) {
            faces.push_back(&fallback->second);
        }
        for (const Face* face : faces) {
            // A face's own file goes ahead of the system files of its family. The path is used as
            // the recipe writes it, without the assets directory in front.
            AddOnce(chain, FontSource{face->File, face->Family});
            AddFamily(chain, face->Family, face->Style);
        }
        // Fallback families follow the style of the preferred face, the language's own if it has
        // one, so that borrowed glyphs match in weight where such a file exists.
        const std::string style = faces.empty() ? std::string("Bold") : faces.front()->Style;
        for (const std::string& family : recipe->second.Fallback) {
            AddFamily(chain, family, style);
        }
    }
    // These are offered even when a recipe already filled the chain. If it supplied both DejaVu
    // files, AddOnce drops the repeats and only the other families are added.
    for (const char* family : kLastResort) {
        AddFamily(chain, family, "Bold");
    }
    return chain;
}

}  // namespace platform
