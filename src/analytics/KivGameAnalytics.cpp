/*
 * Connects the game's event pool to the analytics providers. Init creates the hub, initialises the
 * providers and then starts listening; from there an AnalysisEvent passes through OnAnalysisEvent
 * into one of the callback lists, which the Level methods also invoke directly. The provider holds
 * raw pointers to the hub and its service, so both must outlive it, and Shutdown tears down in
 * that order.
 */
#include "analytics/KivGameAnalytics.h"

#include "analytics/GameAnalyticsProvider.h"
#include "entry/GameEntry.h"

namespace arena {

KivGameAnalytics::KivGameAnalytics(std::unique_ptr<IAnalyticsService> service) : m_Service(std::move(service)) {}

KivGameAnalytics::~KivGameAnalytics() {
    // The subscribed handler captures this, so the subscription has to end before the hub is gone.
    OnDisable();
}

void KivGameAnalytics::Init(std::unique_ptr<IAnalyticsService> service) {
    // When a hub already exists, the service passed in is destroyed on return and the current one
    // stays in use.
    if (instance != nullptr) {
        return;
    }
    // The constructor is private, so std::make_unique could not call it.
    s_Owned.reset(new KivGameAnalytics(std::move(service)));
    instance = s_Owned.get();
    AnalyticsProviders.push_back(std::make_unique<GameAnalyticsProvider>(instance->m_Service.get()));
    for (const auto& provider : AnalyticsProviders) {
        provider->Initialize(true);
    }
    // Started last, so the providers are initialised before the hub handles its first event.
    instance->Start();
}

void KivGameAnalytics::Shutdown() {
    // Providers first: they unsubscribe from the hub's events.
    AnalyticsProviders.clear();
    // Cleared before the hub is destroyed, so Service() gives nullptr during the teardown and not
    // a pointer into a dying object.
    instance = nullptr;
    s_Owned.reset();
}

IAnalyticsService* KivGameAnalytics::Service() {
    return instance != nullptr ? instance->m_Service.get() : nullptr;
}

void KivGameAnalytics::Start() {
    // Zero means not subscribed. A second subscription would deliver each event twice.
    if (m_Subscription != 0) {
        return;
    }
    m_Pool = GameEntry::Event;
    m_Subscription =
        m_Pool->Subscribe<AnalysisEvent>([this](const void*, AnalysisEvent& e) { OnAnalysisEvent(e); }, this);
}

void KivGameAnalytics::OnDisable() {
    if (m_Subscription == 0) {
        return;
    }
    // The pool the hub subscribed to; a later GameEntry::Event may be another one.
    if (m_Pool == GameEntry::Event) {
        m_Pool->Unsubscribe(AnalysisEvent::EventId(), m_Subscription);
    }
    // Back to zero, so a repeated call returns early and Start can subscribe again.
    m_Subscription = 0;
    m_Pool = nullptr;
}

void KivGameAnalytics::OnAnalysisEvent(const AnalysisEvent& e) {
    switch (e.analysisEnum) {
        case AnalysisEnum::GameFail:
            // The event carries one string and no score, so only the one-string lists are reached
            // from here, with score 0. GameStart with "Level12" invokes On_LevelStart1("Level12",
            // 0).
            On_LevelFail1.Invoke(e.CachedDataStr, 0);
            break;
        case AnalysisEnum::GameSuccess:
            On_LevelSuccess1.Invoke(e.CachedDataStr, 0);
            break;
        case AnalysisEnum::GameStart:
            On_LevelStart1.Invoke(e.CachedDataStr, 0);
            break;
        case AnalysisEnum::None:
            break;
    }
}

// The number of strings picks the list, and the lists are separate: a listener on On_LevelStart1
// does not hear a start reported with two strings.
void KivGameAnalytics::LevelStart(const std::string& p1, int score) {
    On_LevelStart1.Invoke(p1, score);
}
void KivGameAnalytics::LevelStart(const std::string& p1, const std::string& p2, int score) {
    On_LevelStart2.Invoke(p1, p2, score);
}
void KivGameAnalytics::LevelStart(const std::string& p1, const std::string& p2, const std::string& p3, int score) {
    On_LevelStart3.Invoke(p1, p2, p3, score);
}
void KivGameAnalytics::LevelSuccess(const std::string& p1, int score) {
    On_LevelSuccess1.Invoke(p1, score);
}
void KivGameAnalytics::LevelSuccess(const std::string& p1, const std::string& p2, int score) {
    On_LevelSuccess2.Invoke(p1, p2, score);
}
void KivGameAnalytics::LevelSuccess(const std::string& p1, const std::string& p2, const std::string& p3, int score) {
    On_LevelSuccess3.Invoke(p1, p2, p3, score);
}
void KivGameAnalytics::LevelFail(const std::string& p1, int score) {
    On_LevelFail1.Invoke(p1, score);
}
void KivGameAnalytics::LevelFail(const std::string& p1, const std::string& p2, int score) {
    On_LevelFail2.Invoke(p1, p2, score);
}
void KivGameAnalytics::LevelFail(const std::string& p1, const std::string& p2, const std::string& p3, int score) {
    On_LevelFail3.Invoke(p1, p2, p3, score);
}

}  // namespace arena
