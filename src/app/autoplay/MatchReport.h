#pragma once

#include <optional>
#include <string>
#include <vector>

#include "types/CampType.h"
#include "types/GameTypes.h"

namespace arena {

// What one autoplayed match came to; one JSON object per match on standard output.
struct MatchReport {
    struct Camp {
        CampType Camp = CampType::Public;
        std::string Player;
        int HighestTowerLevel = 0;
        bool Eliminated = false;
    };

    int Match = 0;
    GameType Mode = GameType::None;
    int UILevelId = 0;
    int LogicLevelId = 0;
    // The championship row, for championship matches.
    std::optional<int> ChampLevelId;
    std::string Scene;
    unsigned long long Seed = 0;
    GameFinish Result = GameFinish::None;
    // Game seconds from the start of the match to its finish. [Units: s]
    double MatchSeconds = 0.0;
    std::optional<CampType> WinnerCamp;
    std::vector<Camp> Camps;
    int FoodsProduced = 0;
    int KnockOvers = 0;
    // Times a build site went from unbuilt to built during the match, any camp; a site knocked down and rebuilt
    // counts again.
    int TowersBuilt = 0;
    int BulletsFired = 0;
    int Revives = 0;
    int EnemiesProduced = 0;
    // Resident memory of the process once the match is over, when asked for. [Units: KiB]
    std::optional<long long> ResidentKiB;

    // One line of JSON, keys in a fixed order.
    std::string ToJson() const;
};

const char* GameTypeName(GameType type);
const char* GameFinishName(GameFinish finish);
const char* CampTypeName(CampType camp);

}  // namespace arena
