/*
 * Defines which configuration keys exist, with their units and limits, and copies them from a
 * store into ConfigValues. Each table entry holds a pointer to the member it fills, so a single
 * loop in ReadConfigValues serves all keys. The values are handed over together or not at all, and
 * what went wrong comes back as a list that DescribeConfigProblem turns into text.
 */
#include "core/ConfigKeys.h"

#include "platform/base/Format.h"
#include "platform/settings/ConfigError.h"
#include "platform/settings/ConfigStore.h"

namespace arena {

namespace {

// Fills the float member pointer and leaves the int one null. The type and the pointer must agree,
// since the reader picks the pointer by the type.
constexpr ConfigKey Float(const char* key, const char* unit, double min, double max, bool minIncluded,
                          float ConfigValues::*value) {
    return {key, ConfigValueType::Float, unit, min, max, minIncluded, value, nullptr};
}

// Integer keys always include their minimum.
constexpr ConfigKey Int(const char* key, const char* unit, double min, double max, int ConfigValues::*value) {
    return {key, ConfigValueType::Int, unit, min, max, true, nullptr, value};
}

// Times that something waits or flies for must pass, or the state that uses them never advances visibly;
// the upper limits are far beyond any sensible tuning and only catch a slipped digit.
const ConfigKey kKeys[] = {
    Float("Bullet.KeepTime", "s", 0.0, 60.0, true, &ConfigValues::BulletKeepTime),
    Float("Champ.AttrackInterval", "s", 0.0, 60.0, false, &ConfigValues::ChampAttrackInterval),
    Int("Champ.AttrackPower", "hit points", 0, 1000000, &ConfigValues::ChampAttrackPower),
    Float("Champ.AttrackRange", "m", 0.0, 1000.0, false, &ConfigValues::ChampAttrackRange),
    Float("Champ.MoveSpeed", "m/s", 0.0, 1000.0, false, &ConfigValues::ChampMoveSpeed),
    Float("Dino.MaxLevelRangeOnce", "m per food", 0.0, 100.0, true, &ConfigValues::DinoMaxLevelRangeOnce),
    Float("Foods.MoveCannonInterval", "s", 0.0, 60.0, false, &ConfigValues::FoodsMoveCannonInterval),
    Float("Foods.MoveTargetInterval", "s", 0.0, 60.0, false, &ConfigValues::FoodsMoveTargetInterval),
    Float("GameFinish.CameraMoveTime", "s", 0.0, 60.0, true, &ConfigValues::GameFinishCameraMoveTime),
    Float("GameFinish.TimeScale", "ratio", 0.0, 10.0, false, &ConfigValues::GameFinishTimeScale),
    Float("Player.LoadTowerInterval", "s", 0.0, 60.0, false, &ConfigValues::PlayerLoadTowerInterval),
    Float("Tower.LevelUpInterval", "s", 0.0, 60.0, false, &ConfigValues::TowerLevelUpInterval),
    Float("Tower.ModuleScale", "ratio", 0.0, 100.0, false, &ConfigValues::TowerModuleScale),
};

// An excluded minimum is marked with "above", so the message tells whether the limit itself is
// allowed.
std::string Limits(const ConfigKey& key) {
    return platform::Format("{0}{1} .. {2} {3}", key.MinIncluded ? "" : "above ", key.Min, key.Max, key.Unit);
}

}  // namespace

// The span refers to a static array and stays valid for the whole run.
std::span<const ConfigKey> ConfigKeys() {
    return kKeys;
}

std::vector<ConfigProblem> ReadConfigValues(const platform::ConfigStore& store, ConfigValues& values) {
    std::vector<ConfigProblem> problems;
    // Filled in place of the caller's values, which keep their old content if any key fails.
    ConfigValues read;
    for (const ConfigKey& key : kKeys) {
        if (!store.HasConfig(key.Key)) {
            problems.push_back({key.Key, 0, "missing; the data must hold it"});
            continue;
        }
        const int line = store.LineOf(key.Key);
        // Both types are widened to double, which holds them exactly, so one range check serves
        // both.
        double value = 0.0;
        try {
            if (key.Type == ConfigValueType::Int) {
                const int number = store.GetInt(key.Key);
                read.*key.IntValue = number;
                value = number;
            } else {
                const float number = store.GetFloat(key.Key);
                read.*key.FloatValue = number;
                value = number;
            }
        } catch (const platform::ConfigError&) {
            problems.push_back({key.Key, line,
                                platform::Format("'{0}' is not {1}", store.GetString(key.Key),
                                                 key.Type == ConfigValueType::Int ? "an integer" : "a number")});
            // Skips the range check: value is still 0.0 here and could add a second, misleading
            // problem for the same key.
            continue;
        }
        // A zero passes for Bullet.KeepTime but fails for Champ.MoveSpeed, whose minimum is
        // excluded. NaN fails either comparison and is reported as out of range.
        const bool aboveMin = key.MinIncluded ? value >= key.Min : value > key.Min;
        if (!aboveMin || value > key.Max) {
            problems.push_back(
                {key.Key, line,
                 platform::Format("'{0}' is out of range ({1})", store.GetString(key.Key), Limits(key))});
        }
    }
    if (problems.empty()) {
        values = read;
    }
    return problems;
}

std::string DescribeConfigProblem(const ConfigProblem& problem) {
    if (problem.Line > 0) {
        return platform::Format("'{0}' (line {1}): {2}", problem.Key, problem.Line, problem.Message);
    }
    return platform::Format("'{0}': {1}", problem.Key, problem.Message);
}

}  // namespace arena
