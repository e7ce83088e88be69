#pragma once

#include <cstdint>
#include <string>

#include "ads/DefaultADHelper.h"

namespace arena {

// A simulator that grants every ad: interstitials and native ads close at once with code 0, a rewarded video
// closes with code 0 after VideoSeconds of real time (the game may be paused meanwhile).
class EditorADHelper final : public DefaultADHelper {
public:
    static constexpr float VideoSeconds = 0.1f;

    ~EditorADHelper() override;

    const std::string& Alias() const override;
    bool ShowVideo(const ADResultCallbacks& callbacks, const std::string& tag) override;
    void ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& tag) override;
    void ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos) override;

    bool IsVideoPlaying() const { return m_PendingVideo != 0; }

private:
    void FinishVideo(const std::string& tag);

    std::uint64_t m_PendingVideo = 0;
};

}  // namespace arena
