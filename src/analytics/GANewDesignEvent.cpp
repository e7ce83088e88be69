/*
 * Builds design event ids from fixed text, a group letter and a level number, and sends them to
 * the hub's analytics service. Methods without a level argument use CachedLevel, so it must be
 * refreshed before they report on a new match. Both Send overloads log first and then deliver if a
 * service exists.
 */
#include "analytics/GANewDesignEvent.h"

#include "analytics/KivGameAnalytics.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "user/UserComponent.h"

namespace arena {

void GANewDesignEvent::Awake() {
    SingletonMono<GANewDesignEvent>::Awake();
    ClearAllCached();
}

void GANewDesignEvent::ClearAllCached() {
    // Despite the name, this reloads the level instead of zeroing it; GameEntry::User must already
    // be set.
    CachedLevel = GameEntry::User->GetUILevelId();
}

std::string GANewDesignEvent::GetKeyValue(ABTestEnum group) {
    switch (group) {
        case ABTestEnum::C:
            return "C";
        case ABTestEnum::B:
            return "B";
        default:
            return "A";
    }
}

void GANewDesignEvent::GameInsertShow(ABTestEnum group, int level) {
    // Letter and level are joined without a separator: group B at level 12 gives "InsertShowB12".
    Send(platform::Format("InsertShow{0}{1}", GetKeyValue(group), level));
}

void GANewDesignEvent::GameInsertShowComplet(ABTestEnum group, int level) {
    Send(platform::Format("InsertShowComplete{0}{1}", GetKeyValue(group), level));
}

void GANewDesignEvent::GameFinshInsertShow(GameFinish finish) {
    // Any result other than Success is reported as a failure.
    const char* id = finish == GameFinish::Success ? "SuccessInsertShow{0}" : "FailInsertShow{0}";
    Send(platform::Format(id, CachedLevel));
}

void GANewDesignEvent::GameFinshInsertShowComplete(GameFinish finish) {
    const char* id = finish == GameFinish::Success ? "SuccessInsertComplete{0}" : "FailInsertComplete{0}";
    Send(platform::Format(id, CachedLevel));
}

void GANewDesignEvent::BackHomeInsertComplete(int level) {
    Send(platform::Format("BackHomeInsertComplete{0}", level));
}

void GANewDesignEvent::LevelPlayTime(float time) {
    // The time travels as the event's value, so all plays of level 12 share the id
    // "Level12PlayTime".
    Send(platform::Format("Level{0}PlayTime", CachedLevel), time);
}

void GANewDesignEvent::Send(const std::string& eventId) {
    platform::Log::Info("GA NewDesignEvent   :" + eventId);
    // Without a hub or a service the event is only logged.
    if (IAnalyticsService* service = KivGameAnalytics::Service()) {
        service->NewDesignEvent(eventId);
    }
}

void GANewDesignEvent::Send(const std::string& eventId, float value) {
    platform::Log::Info("GA NewDesignEvent   :" + eventId + "Value " + platform::NumberToString(value));
    if (IAnalyticsService* service = KivGameAnalytics::Service()) {
        service->NewDesignEvent(eventId, value);
    }
}

}  // namespace arena
