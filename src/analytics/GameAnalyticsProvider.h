#pragma once

#include <cstdint>
#include <vector>

#include "analytics/IAnalyticsService.h"
#include "analytics/IGameAnalyticsProvider.h"

namespace arena {

class KivGameAnalytics;

// Sends the hub's level events to the analytics service as progression events.
class GameAnalyticsProvider final : public IGameAnalyticsProvider {
public:
    explicit GameAnalyticsProvider(IAnalyticsService* service) : m_Service(service) {}
    ~GameAnalyticsProvider() override;

    // Initialises the service and subscribes to the nine events of the hub (once).
    void Initialize(bool consent) override;

private:
    void Send(GAProgressionStatus status, std::vector<std::string> progression, int score);
    void Unsubscribe();

    IAnalyticsService* m_Service;
    KivGameAnalytics* m_Hub = nullptr;
    std::vector<std::uint64_t> m_Handlers;
};

}  // namespace arena
