#pragma once

#include <nlohmann/json.hpp>

#include "user/ComfortSettings.h"

namespace arena {

// The comfort choices as one JSON object: {"leftHanded", "stick" ("floating"/"fixed"), "deadZone", "textSize",
// "reducedMotion", "frameCap" (30, 60 or 0 for none), "vsync", "colourBlind", "language" ("en"/"zh")}.
nlohmann::json ComfortSettingsToJson(const ComfortSettings& settings);

// Reads a stored object key by key. A missing key keeps its value in `defaults`; a value of the wrong type or out
// of range, and an unknown key, is logged (naming the key and the value) and the default kept. Never throws.
ComfortSettings ComfortSettingsFromJson(const nlohmann::json& json, const ComfortSettings& defaults);

}  // namespace arena
