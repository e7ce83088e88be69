#pragma once

#include <string>
#include <string_view>

#include "types/GameTypes.h"

namespace arena {

// The A/B settings asset: the group of each experiment when the remote configuration has no value for it.
// Authored as JSON (each field "A", "B" or "C"); loading never fails: a missing or broken file gives these
// defaults, and a field that is not a group letter keeps its default (logged with the file and the field).
class AbTestSettingSo {
public:
    ABTestEnum CollisionAB = ABTestEnum::B;
    ABTestEnum CollectionRange = ABTestEnum::A;
    ABTestEnum ShotCheckInterval = ABTestEnum::A;
    ABTestEnum AIFallCount = ABTestEnum::A;
    ABTestEnum IdleViewPort = ABTestEnum::A;
    ABTestEnum FoodsRefresh = ABTestEnum::A;
    ABTestEnum InterAdTime = ABTestEnum::A;
    ABTestEnum ChampLevel = ABTestEnum::A;
    ABTestEnum Collection = ABTestEnum::A;
    ABTestEnum GameBanner = ABTestEnum::A;

    // `source` names the input in log lines (a file path).
    static AbTestSettingSo Parse(std::string_view text, std::string_view source);
    static AbTestSettingSo Load(const std::string& path);
};

}  // namespace arena
