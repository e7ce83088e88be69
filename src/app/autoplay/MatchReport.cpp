/*
 * Writes a MatchReport as a single line of JSON, with enum values spelled out as fixed names. The
 * three name functions return string literals, so their results need no freeing and stay valid for
 * the whole run. Optional values are treated in two ways: the championship level and the winner
 * become null when empty, while the memory figure is left out.
 */
#include "app/autoplay/MatchReport.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace arena {

// None and a value outside the enum both end at the last return, so the result is never null.
const char* GameTypeName(GameType type) {
    switch (type) {
        case GameType::Guide:
            return "Guide";
        case GameType::Level:
            return "Level";
        case GameType::Championships:
            return "Championships";
        case GameType::None:
            break;
    }
    return "None";
}

const char* GameFinishName(GameFinish finish) {
    switch (finish) {
        case GameFinish::Success:
            return "Success";
        case GameFinish::Fail:
            return "Fail";
        case GameFinish::Tied:
            return "Tied";
        case GameFinish::None:
            break;
    }
    return "None";
}

// The default branch covers the remaining camps, so a camp without a case here is written as
// "None".
const char* CampTypeName(CampType camp) {
    switch (camp) {
        case CampType::Public:
            return "Public";
        case CampType::Camp1:
            return "Camp1";
        case CampType::Camp2:
            return "Camp2";
        case CampType::Camp3:
            return "Camp3";
        case CampType::Camp4:
            return "Camp4";
        case CampType::Camp5:
            return "Camp5";
        case CampType::Camp6:
            return "Camp6";
        default:
            break;
    }
    return "None";
}

std::string MatchReport::ToJson() const {
    // The ordered variant keeps keys in the order they are inserted, so moving an assignment below
    // changes the output line.
    nlohmann::ordered_json json;
    json["match"] = Match;
    json["mode"] = GameTypeName(Mode);
    json["uiLevel"] = UILevelId;
    json["logicLevel"] = LogicLevelId;
    // Both arms are wrapped because the conditional operator needs a common type, and int and
    // nullptr have none.
    json["champLevel"] = ChampLevelId ? nlohmann::ordered_json(*ChampLevelId) : nlohmann::ordered_json(nullptr);
    json["scene"] = Scene;
    json["seed"] = Seed;
    json["result"] = GameFinishName(Result);
    // Rounded so the text does not depend on how the last bits of a long sum fall.
    json["matchSeconds"] = std::round(MatchSeconds * 100.0) / 100.0;
    json["winnerCamp"] =
        WinnerCamp ? nlohmann::ordered_json(CampTypeName(*WinnerCamp)) : nlohmann::ordered_json(nullptr);
    // Made an array explicitly so that a report without camps writes [] and not null.
    nlohmann::ordered_json camps = nlohmann::ordered_json::array();
    for (const Camp& camp : Camps) {
        nlohmann::ordered_json entry;
        entry["camp"] = CampTypeName(camp.Camp);
        entry["player"] = camp.Player;
        entry["highestTowerLevel"] = camp.HighestTowerLevel;
        entry["eliminated"] = camp.Eliminated;
        camps.push_back(std::move(entry));
    }
    json["camps"] = std::move(camps);
    json["foodsProduced"] = FoodsProduced;
    json["knockOvers"] = KnockOvers;
    json["bulletsFired"] = BulletsFired;
    json["revives"] = Revives;
    json["enemiesProduced"] = EnemiesProduced;
    json["towersBuilt"] = TowersBuilt;
    // A reader must expect this key to be absent when memory was not measured.
    if (ResidentKiB) {
        json["residentKiB"] = *ResidentKiB;
    }
    // Names come from the tables as they stand: a byte that is not UTF-8 is written as U+FFFD, not thrown.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace arena
