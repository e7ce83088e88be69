/*
 * Turns the hub's level callbacks into progression events of the analytics service. Initialize
 * hangs one handler on each of the nine lists; a handler packs its one to three strings into a
 * vector and calls Send with the status fixed for that list. The handlers capture this provider,
 * so they have to be removed while both the provider and the hub still exist.
 */
#include "analytics/GameAnalyticsProvider.h"

#include <string>

#include "analytics/KivGameAnalytics.h"
#include "platform/base/Log.h"

namespace arena {

GameAnalyticsProvider::~GameAnalyticsProvider() {
    Unsubscribe();
}

void GameAnalyticsProvider::Initialize(bool /*consent*/) {
    if (m_Service == nullptr) {
        platform::Log::Warning("GameAnalyticsProvider: no analytics service; level events are not sent.");
        return;
    }
    m_Service->Initialize();
    KivGameAnalytics* hub = KivGameAnalytics::instance;
    // The service is initialised on each call, but once m_Hub is set no second set of handlers is
    // added, which would send each level event twice.
    if (hub == nullptr || m_Hub != nullptr) {
        return;
    }
    m_Hub = hub;
    using S = GAProgressionStatus;
    // Makes the handler for one-string lists: Start with ("7", 0) becomes Send(Start, {"7"}, 0).
    const auto one = [this](S status) {
        return [this, status](const std::string& p1, int score) { Send(status, {p1}, score); };
    };
    const auto two = [this](S status) {
        return [this, status](const std::string& p1, const std::string& p2, int score) {
            Send(status, {p1, p2}, score);
        };
    };
    const auto three = [this](S status) {
        return [this, status](const std::string& p1, const std::string& p2, const std::string& p3, int score) {
            Send(status, {p1, p2, p3}, score);
        };
    };
    // The order is fixed by Unsubscribe, which removes by index: entry 3 belongs to
    // On_LevelSuccess1 and entry 6 to On_LevelFail1.
    m_Handlers = {
        hub->On_LevelStart1.Add(one(S::Start)),      hub->On_LevelStart2.Add(two(S::Start)),
        hub->On_LevelStart3.Add(three(S::Start)),    hub->On_LevelSuccess1.Add(one(S::Complete)),
        hub->On_LevelSuccess2.Add(two(S::Complete)), hub->On_LevelSuccess3.Add(three(S::Complete)),
        hub->On_LevelFail1.Add(one(S::Fail)),        hub->On_LevelFail2.Add(two(S::Fail)),
        hub->On_LevelFail3.Add(three(S::Fail)),
    };
}

// Reached only through the handlers, which are added after the null check on m_Service.
void GameAnalyticsProvider::Send(GAProgressionStatus status, std::vector<std::string> progression, int score) {
    m_Service->NewProgressionEvent(status, progression, score);
}

void GameAnalyticsProvider::Unsubscribe() {
    KivGameAnalytics* hub = m_Hub;
    // The pointer is compared with the current instance before it is used, so a hub that is no
    // longer current is not touched.
    if (hub == nullptr || hub != KivGameAnalytics::instance || m_Handlers.size() != 9) {
        return;
    }
    hub->On_LevelStart1.Remove(m_Handlers[0]);
    hub->On_LevelStart2.Remove(m_Handlers[1]);
    hub->On_LevelStart3.Remove(m_Handlers[2]);
    hub->On_LevelSuccess1.Remove(m_Handlers[3]);
    hub->On_LevelSuccess2.Remove(m_Handlers[4]);
    hub->On_LevelSuccess3.Remove(m_Handlers[5]);
    hub->On_LevelFail1.Remove(m_Handlers[6]);
    hub->On_LevelFail2.Remove(m_Handlers[7]);
    hub->On_LevelFail3.Remove(m_Handlers[8]);
    m_Handlers.clear();
    m_Hub = nullptr;
}

}  // namespace arena
