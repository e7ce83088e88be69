#pragma once

#include <span>
#include <string>
#include <vector>

namespace platform {
class ConfigStore;
}

namespace arena {

// The "DefaultConfig" values as the game uses them. Read and checked once at start-up, so a match never parses
// text and never meets a value it cannot use.
struct ConfigValues {
    float BulletKeepTime = 0.0f;            // [Units: s]
    float ChampAttrackInterval = 0.0f;      // [Units: s]
    int ChampAttrackPower = 0;              // [Units: hit points]
    float ChampAttrackRange = 0.0f;         // [Units: m]
    float ChampMoveSpeed = 0.0f;            // [Units: m/s]
    float DinoMaxLevelRangeOnce = 0.0f;     // [Units: m per food]
    float FoodsMoveCannonInterval = 0.0f;   // [Units: s]
    float FoodsMoveTargetInterval = 0.0f;   // [Units: s]
    float GameFinishCameraMoveTime = 0.0f;  // [Units: s]
    float GameFinishTimeScale = 0.0f;       // [Units: ratio]
    float PlayerLoadTowerInterval = 0.0f;   // [Units: s]
    float TowerLevelUpInterval = 0.0f;      // [Units: s]
    float TowerModuleScale = 0.0f;          // [Units: ratio]
};

enum class ConfigValueType { Int, Float };

// One key the data must hold: its type, unit and limits, and where its value goes.
struct ConfigKey {
    const char* Key;
    ConfigValueType Type;
    const char* Unit;
    double Min;
    double Max;
    bool MinIncluded;  // false: the value must be above Min
    float ConfigValues::*FloatValue;
    int ConfigValues::*IntValue;
};

// Every key the game reads, in the order of the file.
std::span<const ConfigKey> ConfigKeys();

struct ConfigProblem {
    std::string Key;
    int Line = 0;  // the key's line in the file; 0 when the key is missing
    std::string Message;
};

// Reads every key of the list into `values`; an empty result means every key is there with a usable value.
std::vector<ConfigProblem> ReadConfigValues(const platform::ConfigStore& store, ConfigValues& values);

// "<key> (line <n>): <message>", the form start-up and the check show a problem in.
std::string DescribeConfigProblem(const ConfigProblem& problem);

}  // namespace arena
