#pragma once

#include <string>

#include "analytics/AbTestSettingSo.h"
#include "core/IAbSettings.h"
#include "entity/SingletonMono.h"
#include "types/GameTypes.h"

namespace arena {

// The experiment switches: read from the analytics service's remote configuration once per match, with the
// settings asset as the fallback, and then overridden by the SDK's A/B channel. The managers read it as
// GameEntry::AbSettings.
class ABTestHelper : public SingletonMono<ABTestHelper>, public IAbSettings {
public:
    inline static const std::string defStringA = "A";
    inline static const std::string defStringB = "B";
    inline static const std::string defStringC = "C";

    AbTestSettingSo AbTestSettingSo_;

    ~ABTestHelper() override;

    // Reads every switch; called when the main procedure is entered and after every finished match.
    void CachedABTestData();
    // The remote value of key, or def when the service has none (or there is no service).
    std::string GetGAABTestConfig(const std::string& key, const std::string& def) const;

    bool ABTest_CollisionAB() const { return CollisionAB; }
    bool ABTest_CollectionRange() const { return CollectionRange; }
    bool ABTest_ShotCheckInterval() const { return ShotCheckInterval; }
    bool ABTest_AIFallCount() const { return AIFallCount; }
    bool ABTest_IdleViewPort() const { return IdleViewPort; }
    bool ABTest_FoodsRefresh() const { return FoodsRefresh; }
    bool ABTest_ChampLevel() const override { return ChampLevel; }
    bool ABTest_Collection() const override { return Collection; }
    bool ABTest_GameBanner() const { return GameBanner; }
    ABTestEnum ABTest_InterAdTime() const { return InterAdTime; }

    static const std::string& Letter(ABTestEnum group);

private:
    bool ReadSwitch(const char* key, ABTestEnum fallback) const;

    bool CollisionAB = true;
    bool CollectionRange = true;
    bool ShotCheckInterval = true;
    bool AIFallCount = true;
    bool IdleViewPort = true;
    bool FoodsRefresh = true;
    bool ChampLevel = true;
    bool Collection = true;
    bool GameBanner = true;
    ABTestEnum InterAdTime = ABTestEnum::A;
};

}  // namespace arena
