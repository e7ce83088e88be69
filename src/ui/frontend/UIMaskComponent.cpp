/*
 * Covers and uncovers the screen by animating the size of a mask between 0 and FullScale.
 * MaskFadeIn shrinks it to 0 and hides it; MaskFadeOut starts at 0 and stores the opening in
 * _fadeAction, to be run at once, on the next loaded scene or when the wait limit runs out. The
 * scene route needs Init to have subscribed first. Whichever trigger comes first takes the stored
 * action, and later ones find nothing to run.
 */
#include "ui/frontend/UIMaskComponent.h"

#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIManager.h"

namespace arena {

UIMaskComponent* UIMaskComponent::Create(platform::UIManager& ui) {
    std::string error;
    platform::GameObject* object = ui.Layouts().Build(LayoutName, ui.Root().GetTransform(), &error);
    if (object == nullptr) {
        platform::Log::Error("UI mask can not be created: {0}", error);
        return nullptr;
    }
    return object->GetComponent<UIMaskComponent>();
}

void UIMaskComponent::Awake() {
    s_Instance = this;
    if (platform::Transform* mask = GetTransform().Find("Mask")) {
        _maskTransform = mask->GetGameObject().GetComponent<platform::RectTransform>();
    }
    if (_maskTransform == nullptr) {
        platform::Log::Error("UI mask has no child 'Mask'.");
    }
}

void UIMaskComponent::OnDestroy() {
    CancelWaitLimit();
    // The handler captures this, so it must not stay subscribed after the component is gone.
    if (m_Scenes != nullptr && m_SceneHandler != 0) {
        m_Scenes->LoadSceneSuccess.Remove(m_SceneHandler);
    }
    // Also runs when the process tears the UI down after the registry was cleared.
    if (GameEntry::Tween != nullptr && _maskTransform != nullptr) {
        GameEntry::Tween->Kill(_maskTransform);
    }
    // A mask created later may already have taken the place; destroying the older one must not
    // clear it.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void UIMaskComponent::SetScale(float scale) {
    // Stored even without a mask rectangle, because the tweens read their current value from here.
    m_Scale = scale;
    if (_maskTransform != nullptr) {
        _maskTransform->SizeDelta = glm::vec2(BaseSize * scale);
    }
}

void UIMaskComponent::SetMaskVisible(bool visible) {
    if (_maskTransform != nullptr) {
        _maskTransform->GetGameObject().SetActive(visible);
    }
}

void UIMaskComponent::Init() {
    SetMaskVisible(false);
    // A repeated Init replaces the old subscription; otherwise one loaded scene would call the
    // handler twice.
    if (m_Scenes != nullptr && m_SceneHandler != 0) {
        m_Scenes->LoadSceneSuccess.Remove(m_SceneHandler);
        m_SceneHandler = 0;
    }
    m_Scenes = GameEntry::Scene;
    m_SceneHandler =
        m_Scenes->LoadSceneSuccess.Add([this](const platform::LoadSceneSuccessArgs& e) { OnLoadSceneSuccess(e); });
}

void UIMaskComponent::OnLoadSceneSuccess(const platform::LoadSceneSuccessArgs& /*e*/) {
    RunPendingOpen();
}

void UIMaskComponent::RunPendingOpen() {
    CancelWaitLimit();
    if (_fadeAction) {
        // Taken out and cleared before the call, so that an action which starts another fade-out
        // can store a new opening without having it wiped afterwards. The explicit reset is needed
        // because a moved-from std::function has no specified content.
        auto action = std::move(_fadeAction);
        _fadeAction = nullptr;
        action();
    }
}

void UIMaskComponent::CancelWaitLimit() {
    // The scheduler can already be gone during teardown; the id is reset even then.
    if (m_WaitLimit != 0 && GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->Cancel(m_WaitLimit);
    }
    m_WaitLimit = 0;
}

void UIMaskComponent::MaskFadeIn(std::function<void()> callback) {
    platform::TweenManager* tweens = GameEntry::Tween;
    // Stops a fade still running on the mask, so that two tweens do not drive the scale against
    // each other.
    if (_maskTransform != nullptr) {
        tweens->Kill(_maskTransform);
    }
    SetMaskVisible(true);
    SetScale(FullScale);
    // Without a mask there is nothing to animate, but the callback still runs so that the caller's
    // flow goes on.
    if (_maskTransform == nullptr) {
        SetScale(0.0f);
        SetMaskVisible(false);
        if (callback) {
            callback();
        }
        return;
    }
    tweens
        ->To<float>(
            _maskTransform, [this] { return m_Scale; }, [this](const float& s) { SetScale(s); }, 0.0f, Duration)
        ->OnComplete([this, callback = std::move(callback)] {
            SetMaskVisible(false);
            if (callback) {
                callback();
            }
        });
}

void UIMaskComponent::MaskFadeOut(std::function<void()> callback, bool waitSceneLoaded) {
    platform::TweenManager* tweens = GameEntry::Tween;
    if (_maskTransform != nullptr) {
        tweens->Kill(_maskTransform);
    }
    SetMaskVisible(true);
    SetScale(0.0f);
    // Only prepared here: the screen stays covered at scale 0 until RunPendingOpen calls this.
    _fadeAction = [this, callback = std::move(callback)] {
        platform::TweenManager* manager = GameEntry::Tween;
        if (_maskTransform == nullptr) {
            SetScale(FullScale);
            if (callback) {
                callback();
            }
            return;
        }
        manager
            ->To<float>(
                _maskTransform, [this] { return m_Scale; }, [this](const float& s) { SetScale(s); }, FullScale,
                Duration)
            ->SetDelay(OpenDelay)
            .OnComplete([this, callback] {
                // Fully open, the iris's opaque corners would still frame a screen larger than its square.
                SetMaskVisible(false);
                if (callback) {
                    callback();
                }
            });
    };
    // Drops the limit of an earlier wait, which would otherwise fire during this one and open the
    // mask too early.
    CancelWaitLimit();
    if (!waitSceneLoaded) {
        RunPendingOpen();
        return;
    }
    // Keeps the screen from staying covered if no scene load succeeds. A scene that loads in time
    // cancels this through RunPendingOpen.
    m_WaitLimit = GameEntry::Scheduler->Delay(
        this, SceneLoadWaitLimit,
        [this] {
            // The delay has fired, so its id is spent; zeroing it keeps RunPendingOpen from
            // cancelling it.
            m_WaitLimit = 0;
            if (_fadeAction) {
                platform::Log::Warning(
                    "UI mask: no scene finished loading within {0} s of the wait for one; the mask opens anyway.",
                    SceneLoadWaitLimit);
                RunPendingOpen();
            }
        },
        true);
}

bool UIMaskComponent::ReadFields(platform::ComponentFields& fields) {
    fields.Read("duration", Duration);
    // A duration of 0 is accepted; a negative one is reported and makes this return false.
    if (Duration < 0.0f) {
        fields.Error("field 'duration': must not be below 0");
    }
    return fields.Errors().empty();
}

}  // namespace arena
