/*
 * Checks parsed recipe JSON and gathers its problems as texts, going on after a bad value so one
 * run reports them all. Only a value that should be an object and isn't ends its check at once, as
 * it has no keys to look into. Fonts runs Font on each entry and puts the entry's name before what
 * comes back. Nothing is kept between calls, and missing keys are accepted throughout.
 */
#include "platform/render/recipe/RecipeRules.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"

namespace platform {

namespace {

// The message in Sprite spells these names out again, so a change here has to be made there too.
constexpr const char* kShapes[] = {"rect",     "roundRect", "circle", "circleHole",
                                   "triangle", "diamond",   "star",   "hexagon"};
constexpr const char* kFaceTexts[] = {"family", "style", "file", "package"};

}  // namespace

std::vector<std::string> RecipeRules::Sprite(const nlohmann::json& recipe) {
    std::vector<std::string> problems;
    if (!recipe.is_object()) {
        problems.emplace_back("expected a JSON object at the top");
        return problems;
    }
    if (const auto shape = recipe.find("shape"); shape != recipe.end()) {
        bool known = false;
        for (const char* name : kShapes) {
            // The is_string test must come first: get<std::string> throws on another JSON type. A
            // null or numeric shape thus ends as unknown.
            known = known || (shape->is_string() && shape->get<std::string>() == name);
        }
        if (!known) {
            problems.emplace_back(
                "shape: expected one of rect, roundRect, circle, circleHole, triangle, diamond, star, hexagon");
        }
    }
    if (const auto color = recipe.find("color"); color != recipe.end()) {
        // Only receives the parsed colour and is then dropped; the return value is what counts.
        glm::vec4 parsed(1.0f);
        if (!ComponentFields::ParseColor(*color, parsed)) {
            problems.emplace_back("color: expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        }
    }
    // Only the type is checked, so 0 or a negative number passes.
    if (const auto radius = recipe.find("radius"); radius != recipe.end() && !radius->is_number()) {
        problems.emplace_back("radius: expected a number");
    }
    return problems;
}

std::vector<std::string> RecipeRules::Fonts(const nlohmann::json& recipes) {
    std::vector<std::string> problems;
    if (!recipes.is_object()) {
        problems.emplace_back("expected a JSON object of font recipes at the top");
        return problems;
    }
    for (const auto& [name, recipe] : recipes.items()) {
        for (const std::string& problem : Font(recipe)) {
            // A problem with the whole recipe gives "Name: expected an object of faces"; one with
            // a key gives a path such as "Name.fallback: expected a list of family names".
            problems.push_back(name + (problem.starts_with("expected") ? ": " : ".") + problem);
        }
    }
    return problems;
}

std::vector<std::string> RecipeRules::Font(const nlohmann::json& recipe) {
    std::vector<std::string> problems;
    if (!recipe.is_object()) {
        problems.emplace_back("expected an object of faces");
        return problems;
    }
    for (const auto& [key, value] : recipe.items()) {
        if (key == "comment") {
            if (!value.is_string()) {
                problems.push_back(key + ": expected a text");
            }
        } else if (key == "fallback") {
            // An empty list passes; the first entry that isn't a text ends the loop.
            bool texts = value.is_array();
            for (std::size_t i = 0; texts && i < value.size(); ++i) {
                texts = value[i].is_string();
            }
            if (!texts) {
                problems.push_back(key + ": expected a list of family names");
            }
        } else if (!value.is_object()) {
            // Any key other than "comment" and "fallback" is taken as a face name.
            problems.push_back(key + ": expected a face object with \"family\", \"style\" and \"file\"");
        } else {
            for (const char* text : kFaceTexts) {
                if (const auto field = value.find(text); field != value.end() && !field->is_string()) {
                    problems.push_back(key + "." + text + ": expected a text");
                }
            }
        }
    }
    return problems;
}

}  // namespace platform
