#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalysisEvent.h"
#include "analytics/IAnalyticsService.h"
#include "analytics/IGameAnalyticsProvider.h"
#include "platform/event/EventPool.h"
#include "platform/scene/CallbackList.h"

namespace arena {

// The analytics hub on the persistent object "GA_Global": turns the game's AnalysisEvent into level events that
// its providers pass on to the analytics service.
class KivGameAnalytics {
public:
    static constexpr const char* GameObjectName = "GA_Global";

    using Level1 = platform::CallbackList<const std::string&, int>;
    using Level2 = platform::CallbackList<const std::string&, const std::string&, int>;
    using Level3 = platform::CallbackList<const std::string&, const std::string&, const std::string&, int>;

    inline static KivGameAnalytics* instance = nullptr;
    inline static std::vector<std::unique_ptr<IGameAnalyticsProvider>> AnalyticsProviders;

    Level1 On_LevelStart1;
    Level2 On_LevelStart2;
    Level3 On_LevelStart3;
    Level1 On_LevelFail1;
    Level2 On_LevelFail2;
    Level3 On_LevelFail3;
    Level1 On_LevelSuccess1;
    Level2 On_LevelSuccess2;
    Level3 On_LevelSuccess3;

    // Runs once at application start. Does nothing when the hub exists; otherwise creates it with the service
    // (which it then owns; nullptr: none), adds the one provider and initialises every provider in list order.
    // The hub listens to the event pool as soon as GameEntry::Event exists (see Start).
    static void Init(std::unique_ptr<IAnalyticsService> service);
    // Drops the providers, the hub and its service: the next Init starts from a clean world.
    static void Shutdown();
    // The hub's analytics service; nullptr before Init or when it has none.
    static IAnalyticsService* Service();

    ~KivGameAnalytics();

    // Subscribes to AnalysisEvent (once); a no-op while GameEntry::Event is missing.
    void Start();
    void OnDisable();
    bool IsListening() const { return m_Subscription != 0; }

    void LevelStart(const std::string& p1, int score);
    void LevelStart(const std::string& p1, const std::string& p2, int score);
    void LevelStart(const std::string& p1, const std::string& p2, const std::string& p3, int score);
    void LevelSuccess(const std::string& p1, int score);
    void LevelSuccess(const std::string& p1, const std::string& p2, int score);
    void LevelSuccess(const std::string& p1, const std::string& p2, const std::string& p3, int score);
    void LevelFail(const std::string& p1, int score);
    void LevelFail(const std::string& p1, const std::string& p2, int score);
    void LevelFail(const std::string& p1, const std::string& p2, const std::string& p3, int score);

private:
    explicit KivGameAnalytics(std::unique_ptr<IAnalyticsService> service);
    void OnAnalysisEvent(const AnalysisEvent& e);

    inline static std::unique_ptr<KivGameAnalytics> s_Owned;

    std::unique_ptr<IAnalyticsService> m_Service;
    platform::EventPool* m_Pool = nullptr;
    platform::EventPool::SubscriptionId m_Subscription = 0;
};

}  // namespace arena
