#pragma once

#include <functional>

namespace arena {

// The social network's SDK. The game only initialises it.
class ISocialSDK {
public:
    using InitComplete = std::function<void()>;
    // The flag tells whether the game is shown (false while the SDK's own view covers it).
    using HideGame = std::function<void(bool isGameShown)>;

    virtual ~ISocialSDK() = default;
    virtual void Init(InitComplete onInitComplete, HideGame onHideGame) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace arena
