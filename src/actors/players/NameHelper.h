#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "entity/IPlayerNames.h"
#include "entity/SingletonMono.h"
#include "types/CampType.h"
#include "types/GameTypes.h"

namespace arena {

class DRAIName;

// Names of the computer rivals (distinct within a match) and the per-camp name and health colours.
// The entity factory reads it as GameEntry::PlayerNames.
class NameHelper : public SingletonMono<NameHelper>, public IPlayerNames {
public:
    ~NameHelper() override;

    std::string GetPlayerName(PlayerType playerType) override;
    static std::string GetNameByCountry(const DRAIName& row);
    static glm::vec4 GetNameColor(CampType camp);
    static glm::vec4 GetHpColor(CampType camp);
    static glm::vec4 GetLoadNameColor(CampType camp);
    // "RRGGBB" or "RRGGBBAA" after a "#"; white for anything else.
    static glm::vec4 ParseHtmlColor(const std::string& text);
    void ClearAllCached() override { _cachedId.clear(); }
    const std::vector<int>& CachedIds() const { return _cachedId; }

private:
    std::string GetRandomRivalName();
    std::vector<int> _cachedId;
};

}  // namespace arena
