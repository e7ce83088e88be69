/*
 * Fills the experiment switches in layers. CachedABTestData first reads each one from the remote
 * configuration, with the letter of the asset's group as the default, and logs it. It then
 * replaces InterAdTime and ChampLevel with values derived from the SDK's channel, so for these two
 * the remote value shows only in the first log lines. The results stay in the members until the
 * next call.
 */
#include "analytics/ABTestHelper.h"

#include "analytics/KivGameAnalytics.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "sdk/AppUserManager.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

void LogSwitch(const char* name, const std::string& value) {
    platform::Log::Info(std::string("AB key: ") + name + "  value: " + value);
}

void LogSwitch(const char* name, bool value) {
    // The explicit std::string selects the other overload. A bare const char* would convert to
    // bool in preference to std::string, and this function would call itself without end.
    LogSwitch(name, std::string(BoolText(value)));
}

}  // namespace

ABTestHelper::~ABTestHelper() {
    if (GameEntry::AbSettings == this) {
        GameEntry::AbSettings = nullptr;
    }
}

const std::string& ABTestHelper::Letter(ABTestEnum group) {
    switch (group) {
        case ABTestEnum::B:
            return defStringB;
        case ABTestEnum::C:
            return defStringC;
        default:
            return defStringA;
    }
}

std::string ABTestHelper::GetGAABTestConfig(const std::string& key, const std::string& def) const {
    IAnalyticsService* service = KivGameAnalytics::Service();
    return service != nullptr ? service->GetRemoteConfigsValueAsString(key, def) : def;
}

bool ABTestHelper::ReadSwitch(const char* key, ABTestEnum fallback) const {
    // Exact: a lower-case "a" is not group A.
    return GetGAABTestConfig(key, Letter(fallback)) == defStringA;
}

void ABTestHelper::CachedABTestData() {
    const AbTestSettingSo& so = AbTestSettingSo_;
    CollisionAB = ReadSwitch("CollisionAB", so.CollisionAB);
    CollectionRange = ReadSwitch("CScope", so.CollectionRange);
    ShotCheckInterval = ReadSwitch("SCInterval", so.ShotCheckInterval);
    AIFallCount = ReadSwitch("FallCount", so.AIFallCount);
    IdleViewPort = ReadSwitch("ViewPort", so.IdleViewPort);
    FoodsRefresh = ReadSwitch("FRefresh", so.FoodsRefresh);
    const std::string interAd = GetGAABTestConfig("InterAd", Letter(so.InterAdTime));
    // The one switch with three groups: any text other than exactly "B" or "C" counts as A.
    InterAdTime = interAd == defStringB ? ABTestEnum::B : interAd == defStringC ? ABTestEnum::C : ABTestEnum::A;
    ChampLevel = ReadSwitch("ChampLevel", so.ChampLevel);
    Collection = ReadSwitch("Collection", so.Collection);
    GameBanner = ReadSwitch("Banner", so.GameBanner);

    LogSwitch("CollisionAB", CollisionAB);
    LogSwitch("CollectionRange", CollectionRange);
    LogSwitch("ShotCheckInterval", ShotCheckInterval);
    LogSwitch("AIFallCount", AIFallCount);
    LogSwitch("IdleViewPort", IdleViewPort);
    LogSwitch("FoodsRefresh", FoodsRefresh);
    LogSwitch("InterAdTime", Letter(InterAdTime));
    LogSwitch("ChampLevel", ChampLevel);
    LogSwitch("Collection", Collection);
    LogSwitch("GameBanner", GameBanner);

    int channel = 0;
    // Users for whom IsOldLevelUp is true keep channel 0 without the SDK being asked, which gives
    // group A and ChampLevel on.
    if (!GameEntry::User->IsOldLevelUp()) {
        if (OrvSDK::AppUserManager* sdk = OrvSDK::AppUserManager::Instance()) {
            channel = sdk->GetABChannelId();
        } else {
            platform::Log::Warning("ABTestHelper: the SDK is not initialised; AB channel 0 is used.");
        }
    }
    platform::Log::Info("Orv AB ID   " + std::to_string(channel));
    // Channels 0 and 1 give A, 2 gives B, and any other number, negative ones included, gives C.
    // Channels 0 and 1 differ only in ChampLevel, which is off for channel 1 alone.
    InterAdTime = channel == 0 || channel == 1 ? ABTestEnum::A : channel == 2 ? ABTestEnum::B : ABTestEnum::C;
    ChampLevel = channel != 1;
    LogSwitch("InterAdTime", Letter(InterAdTime));
    LogSwitch("ChampLevel", ChampLevel);
}

}  // namespace arena
