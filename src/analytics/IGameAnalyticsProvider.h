#pragma once

namespace arena {

// One outlet of the analytics hub's level events.
class IGameAnalyticsProvider {
public:
    virtual ~IGameAnalyticsProvider() = default;
    virtual void Initialize(bool consent) = 0;
};

}  // namespace arena
