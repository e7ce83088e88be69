/*
 * Simulates ad outcomes on top of the base helper. Each show first lets the base store the
 * callbacks, then reports the close through that stored bundle: directly for interstitials and
 * native ads, from a scheduler task for videos. m_PendingVideo holds that task's id, with 0
 * meaning no video is playing.
 */
#include "ads/EditorADHelper.h"

#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"

namespace arena {

EditorADHelper::~EditorADHelper() {
    if (GameEntry::Scheduler != nullptr) {
        // The delayed close captures this, so a task left running would call into a destroyed
        // helper.
        GameEntry::Scheduler->StopAll(this);
    }
}

const std::string& EditorADHelper::Alias() const {
    static const std::string alias = "Editor";
    return alias;
}

bool EditorADHelper::ShowVideo(const ADResultCallbacks& callbacks, const std::string& tag) {
    const bool shown = DefaultADHelper::ShowVideo(callbacks, tag);
    platform::Scheduler* scheduler = GameEntry::Scheduler;
    // A second request replaces the first, as the stored bundle does: one close per video playing.
    if (m_PendingVideo != 0) {
        scheduler->Cancel(m_PendingVideo);
    }
    m_PendingVideo = scheduler->Delay(
        this, VideoSeconds,
        [this, tag] {
            // Cleared before the callback: a close callback that starts another video stores a new
            // id here, which clearing afterwards would wipe.
            m_PendingVideo = 0;
            FinishVideo(tag);
        },
        true);
    return shown;
}

void EditorADHelper::FinishVideo(const std::string& tag) {
    ADResultCallbacks::Call(videoCallbacks.onCloseCallback, ADResult(0, "", -1, tag));
}

void EditorADHelper::ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& tag) {
    DefaultADHelper::ShowInterstitial(callbacks, tag);
    ADResultCallbacks::Call(interstitialCallbacks.onCloseCallback, ADResult(0, "", -1, tag));
}

void EditorADHelper::ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos) {
    DefaultADHelper::ShowNativeAd(callbacks, adsPos);
    ADResultCallbacks::Call(nativeCallbacks.onCloseCallback, ADResult(0, "", -1));
}

}  // namespace arena
