/*
 * Times interstitials by A/B group. In groups B and C, Update gathers frame time into one-second
 * ticks, and Tick reports the countdown and shows an ad when the interval is full. Group A has no
 * timer: ShowGameInter spends an allowance that ReduceShowInterCount fills. The home button and
 * the end of a match have their own entry points. ClearAllCached resets the counters, flags and
 * pending ads between matches.
 */
#include "ads/ADManager.h"

#include "ads/AdComponent.h"
#include "ads/AdTipsEvent.h"
#include "analytics/ABTestHelper.h"
#include "analytics/GANewDesignEvent.h"
#include "core/TimeManager.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/app/BaseComponent.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

constexpr float kTickSeconds = 1.0f;
constexpr float kGameInterDelaySeconds = 1.0f;
// Group A's home-button interstitial is allowed up to this match time without a pending in-match one.
constexpr int kHomeBtnInterTime = 50;

void ShowInterstitial(ADResultCallbacks callbacks, const std::string& scene) {
    GameEntry::AD->ShowInterstitial(callbacks, scene);
}

}  // namespace

ADManager::~ADManager() {
    // A delayed ShowInterAd captures this, so it must be cancelled before the object goes.
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
    // Another manager may have registered since; only its own registration is cleared.
    if (GameEntry::AdPacing == this) {
        GameEntry::AdPacing = nullptr;
    }
}

void ADManager::Awake() {
    SingletonMono<ADManager>::Awake();
    ReadInterval();
}

ABTestEnum ADManager::Group() {
    return ABTestHelper::Instance().ABTest_InterAdTime();
}

int ADManager::LevelId() {
    return GameEntry::User->GetUILevelId();
}

// B waits 30 seconds, and 0 turns the timed ads off for C. A keeps the value it has, as its ads do
// not use the timer.
void ADManager::ReadInterval() {
    switch (Group()) {
        case ABTestEnum::B:
            AdInterval = 30;
            break;
        case ABTestEnum::C:
            AdInterval = 0;
            break;
        case ABTestEnum::A:
            break;
    }
}

void ADManager::ClearAllCached() {
    GameShowInterCount = 0;
    IsLevelUp2 = false;
    IsTime35 = false;
    AdIntervalAdd = 0;
    adAddOnceTime = 0.0f;
    m_BackHomeInterAsked = false;
    // An in-match interstitial still waiting must not show after the match.
    GameEntry::Scheduler->StopAll(this);
    ReadInterval();
}

void ADManager::Update(float elapseSeconds) {
    if (GameEntry::GameFlow->GetState() != GameState::Start) {
        return;
    }
    adAddOnceTime += elapseSeconds;
    if (adAddOnceTime >= kTickSeconds) {
        // The excess is dropped, not carried over: 0.9 s plus a 0.3 s frame gives one tick and
        // starts again from 0.
        adAddOnceTime = 0.0f;
        Tick();
    }
}

void ADManager::Tick() {
    if (LevelId() == 0 || Group() == ABTestEnum::A) {
        return;
    }
    AdIntervalAdd += 1;
    if (AdInterval == 0) {
        return;
    }
    // Fired before the reset below, so listeners also get the last step, 30 of 30 in group B, and
    // the next one starts at 1.
    GameEntry::Event->Fire(this, AdTipsEvent::Create(AdInterval, AdIntervalAdd));
    if (AdIntervalAdd >= AdInterval) {
        AdIntervalAdd = 0;
        ShowInterAd();
    }
}

void ADManager::ShowInterAd() {
    const int level = LevelId();
    if (level == 0) {
        return;
    }
    const ABTestEnum group = Group();
    GANewDesignEvent::Instance().GameInsertShow(group, level);
    const auto resume = [](const ADResult&) { GameEntry::Base->ResumeGame(); };
    // The game pauses only once the ad reports a successful show; with another code it runs on.
    // Closing or clicking the ad resumes it.
    ADResultCallbacks callbacks(
        [group, level](const ADResult& r) {
            if (r.Code != 0) {
                return;
            }
            GANewDesignEvent::Instance().GameInsertShowComplet(group, level);
            GameEntry::Base->PauseGame();
        },
        resume, resume);
    ShowInterstitial(std::move(callbacks), "GameInter");
}

void ADManager::ShowGameInter() {
    if (Group() != ABTestEnum::A || GameShowInterCount <= 0) {
        return;
    }
    // Spent at once and not when the ad appears, so with an allowance of 1 a second call within
    // the delay finds 0 and returns.
    GameShowInterCount -= 1;
    platform::Log::Info("Game Inter");
    GameEntry::Scheduler->Delay(this, kGameInterDelaySeconds, [this] { ShowInterAd(); });
}

void ADManager::ShowGameHomeBtnClickInter() {
    if (Group() != ABTestEnum::A) {
        BackHomeBtnInsert();
        return;
    }
    const int matchTime = TimeManager::HasInstance() ? TimeManager::Instance().GetCurGameTime() : 0;
    // Both flags are needed in any case. At 40 s that is enough; at 60 s, past the limit of 50, an
    // unspent allowance is needed too. Without a TimeManager the time counts as 0 and passes.
    if (IsLevelUp2 && IsTime35 && (matchTime <= kHomeBtnInterTime || GameShowInterCount >= 1)) {
        BackHomeBtnInsert();
    }
}

void ADManager::BackHomeBtnInsert() {
    const int level = LevelId();
    ADResultCallbacks callbacks(
        [level](const ADResult& r) {
            if (r.Code == 0) {
                GANewDesignEvent::Instance().BackHomeInsertComplete(level);
            }
        },
        nullptr, nullptr);
    ShowInterstitial(std::move(callbacks), "HomeBtnInter");
    platform::Log::Info("HomeBtnClick Inter");
}

void ADManager::BackHomeAdInter(GameFinish gameFinish) {
    if (m_BackHomeInterAsked) {
        return;
    }
    // Set before the request, so a second caller is turned away even while the ad is still
    // loading; ClearAllCached opens it again.
    m_BackHomeInterAsked = true;
    GANewDesignEvent::Instance().GameFinshInsertShow(gameFinish);
    ADResultCallbacks callbacks(
        [gameFinish](const ADResult& r) {
            if (r.Code == 0) {
                GANewDesignEvent::Instance().GameFinshInsertShowComplete(gameFinish);
            }
        },
        nullptr, nullptr);
    ShowInterstitial(std::move(callbacks), "BackHomeInter");
    platform::Log::Info("BackHome Inter");
}

// Adds count to the allowance, so a positive value permits more in-match ads and a negative one
// fewer.
void ADManager::ReduceShowInterCount(int count) {
    GameShowInterCount += count;
}

}  // namespace arena
