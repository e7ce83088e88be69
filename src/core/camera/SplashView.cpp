/*
 * Runs the loading screen from finding its parts to fading itself out. Simulated and real progress
 * both end in UpdateProgress, which picks the value to show, and Update moves the bar towards it
 * each frame. DestroySelfByAnim queues a delayed call and then a tween that both refer back to
 * this view, so OnDestroy has to stop them.
 */
#include "core/camera/SplashView.h"

#include <algorithm>
#include <cmath>

#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/settings/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace arena {

namespace {

platform::GameObject* FindPart(platform::GameObject& root, const char* name) {
    platform::Transform* found = root.GetTransform().Find(name);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

}  // namespace

void SplashView::Awake() {
    Instance = this;
    platform::GameObject& root = GetGameObject();
    mainGroup = root.GetComponent<platform::CanvasGroup>();
    if (platform::GameObject* part = FindPart(root, "splash_health")) {
        health = part->GetComponent<platform::CanvasGroup>();
    }
    progress = FindPart(root, "progress");
    if (platform::GameObject* part = FindPart(root, "progressBar")) {
        progressBar = part->GetComponent<platform::Image>();
    }
    if (platform::GameObject* part = FindPart(root, "progressTip")) {
        progressTip = part->GetComponent<platform::Text>();
    }
    // With no progress yet this hides the progress part from the start.
    UpdateProgress();
}

void SplashView::OnDestroy() {
    // Also runs when the process tears the UI down after the registry was cleared.
    if (GameEntry::Scheduler != nullptr) {
        // The delayed dismissal captures this view and must not fire after it is gone.
        GameEntry::Scheduler->StopAll(this);
    }
    if (GameEntry::Tween != nullptr && mainGroup != nullptr) {
        // The fade is keyed by mainGroup, not by this view, so it needs its own stop; its
        // completion would call DestroySelf on a dead object.
        GameEntry::Tween->Kill(mainGroup);
    }
    // A later view may have taken Instance in its Awake; that one must stay registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SplashView::ShowHealth(bool show) {
    if (health != nullptr) {
        health->Alpha = show ? 1.0f : 0.0f;
    }
}

void SplashView::ShowHealthBySetting(AntiAddict setting, bool simplifiedChinese) {
    switch (setting) {
        case AntiAddict::AlwaysShow:
            ShowHealth(true);
            break;
        case AntiAddict::OnlyCN:
            ShowHealth(simplifiedChinese);
            break;
        case AntiAddict::AlwaysHide:
        // A value outside the enum hides the notice as well.
        default:
            ShowHealth(false);
            break;
    }
}

void SplashView::UpdateProgress() {
    // The larger source wins, so real progress that starts behind does not pull the display back:
    // 0.6 simulated and 0.2 real show 0.6.
    progressValueToShow = std::max(SimuProgressValue, RealProgressValue);
    if (progressValueToShow <= 0.0f) {
        if (progress != nullptr) {
            progress->SetActive(false);
        }
        return;
    }
    if (progress != nullptr) {
        progress->SetActive(true);
    }
    if (progressTip != nullptr) {
        // Rounded down, so 0.999 reads 99 and 100 appears only when progress is full.
        const int percent = static_cast<int>(std::floor(progressValueToShow * 100.0f));
        progressTip->SetText(GameEntry::Localization->GetString("Loading.progress", percent));
    }
}

void SplashView::SetRealProgress(float value) {
    // The value is added to the total so far: two calls with 0.3 give 0.6.
    RealProgressValue = std::clamp(RealProgressValue + value, 0.0f, 1.0f);
    UpdateProgress();
}

void SplashView::AddSimuProgress(float value) {
    // The cap of 0.9 leaves the last tenth to real progress, so simulation alone never shows a
    // full bar.
    SimuProgressValue = std::clamp(SimuProgressValue + value, 0.0f, maxSimuProgressValue);
    UpdateProgress();
}

void SplashView::Update(float elapseSeconds) {
    if (progressBar != nullptr) {
        // Closes half the remaining gap per frame: towards 1 the bar goes 0.5, 0.75, 0.875.
        progressBar->FillAmount += (progressValueToShow - progressBar->FillAmount) * 0.5f;
    }
    if (simulate) {
        // At the default speed of 0.1 per second the cap is reached after about 9 seconds.
        AddSimuProgress(simulateSpeed * elapseSeconds);
    }
}

void SplashView::DestroySelf() {
    platform::GameObject::Destroy(&GetGameObject());
}

void SplashView::DestroySelfByAnim() {
    // Further calls are ignored, so only one dismissal is queued.
    if (m_Dismissing) {
        return;
    }
    m_Dismissing = true;
    GameEntry::Scheduler->Delay(this, DismissDelay, [this] {
        // Without a group there is nothing to fade, so the view goes right after the delay.
        if (mainGroup == nullptr) {
            DestroySelf();
            return;
        }
        platform::CanvasGroup* group = mainGroup;
        // Alpha runs to 0.5 and the view is then removed, about 0.7 seconds after the request in
        // all.
        GameEntry::Tween
            ->To<float>(
                group, [group] { return group->Alpha; }, [group](const float& a) { group->Alpha = a; }, DismissAlpha,
                DismissFade)
            ->OnComplete([this] { DestroySelf(); });
    });
}

}  // namespace arena
