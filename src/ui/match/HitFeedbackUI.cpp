/*
 * Compares the local player's health and knock count with the values stored on the previous
 * update, and answers a loss of health or a new knock with a fading flash. Opening looks up the
 * layout's nodes and forgets the watched player, so the first update that finds one only records a
 * baseline. An update compares first, then stores, fades the flash and sets the low-health
 * warning. Hide brings back the quiet screen on opening, on closing and while there is no local
 * player.
 */
#include "ui/match/HitFeedbackUI.h"

#include <algorithm>
#include <cmath>

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerServices.h"
#include "core/camera/Camerafollow.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/HUDNodes.h"

namespace arena {

namespace {

constexpr float kTwoPi = 6.28318530718f;

platform::Transform* Part(platform::Transform& root, const char* name) {
    platform::Transform* found = HUDNodes::Find(root, name);
    if (found == nullptr) {
        platform::Log::Error("Hit feedback has no child '{0}'.", name);
    }
    return found;
}

}  // namespace

// With a full health of 100 this is true from 30 down to 1. Health of 0 is not low but gone, and a
// full health of 0 gives false.
bool HitFeedbackUI::IsLowHealth(int hp, int full) {
    return full > 0 && hp > 0 && static_cast<float>(hp) <= static_cast<float>(full) * LowHealthShare;
}

bool HitFeedbackUI::ReducedMotion() {
    return GameEntry::HUD != nullptr && GameEntry::HUD->ReducedMotion();
}

void HitFeedbackUI::FindParts() {
    platform::Transform& root = GetTransform();
    if (platform::Transform* flash = Part(root, "HitFlash")) {
        _hitFlash = flash->GetGameObject().GetComponent<platform::Image>();
    }
    _lowHpEdge = Part(root, "LowHpEdge");
    _lowHpEdgeGroup =
        _lowHpEdge != nullptr ? _lowHpEdge->GetGameObject().GetComponent<platform::CanvasGroup>() : nullptr;
    _lowHpTips = Part(root, "LowHpTips");
    _lowHpLable = HUDNodes::FindText(root, "LowHpLable");
}

void HitFeedbackUI::OnOpen() {
    FindParts();
    _watchedId = 0;
    _lastHp = 0;
    Hide();
}

void HitFeedbackUI::OnClose() {
    Hide();
    _watchedId = 0;
}

void HitFeedbackUI::Hide() {
    _flashLeft = 0.0f;
    if (_hitFlash != nullptr) {
        _hitFlash->GetGameObject().SetActive(false);
    }
    ShowWarning(false);
}

// Called on every update with the current state, so the text is looked up only on the change from
// off to on.
void HitFeedbackUI::ShowWarning(bool on) {
    if (on && !_warning && _lowHpLable != nullptr) {
        // Read on each showing, so a language chosen during the match is used.
        _lowHpLable->SetText(GameEntry::Localization->GetString("Match.LowHealth"));
    }
    // A change starts the pulse over; at time 0 the wave is 0, so the edges come in at
    // EdgeAlphaLow.
    if (on != _warning) {
        _pulseTime = 0.0f;
    }
    _warning = on;
    if (_lowHpEdge != nullptr) {
        _lowHpEdge->GetGameObject().SetActive(on);
    }
    if (_lowHpTips != nullptr) {
        _lowHpTips->GetGameObject().SetActive(on);
    }
}

// A hit during a running flash restarts it at full length. The peak is chosen here, so a change of
// the motion setting shows from the next flash on.
void HitFeedbackUI::Flash() {
    _flashPeak = ReducedMotion() ? ReducedFlashAlpha : FlashAlpha;
    _flashLeft = FlashTime;
}

void HitFeedbackUI::OnUpdate(float elapseSeconds) {
    const PlayerEntity* player = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    if (player == nullptr || player->Data == nullptr) {
        // Knocked out (or not yet in the match): nothing left to warn about.
        _watchedId = 0;
        Hide();
        return;
    }
    const int hp = player->GetHp();
    // Another entity's health must not be compared with the stored one, so a newly seen id skips
    // both checks below for one update.
    const bool watched = player->Id() == _watchedId;
    if (watched && hp < _lastHp) {
        // The camera already shakes for a wound.
        Flash();
    }
    if (watched && player->KnockCount() > _lastKnocks) {
        Flash();
        Camerafollow* rig = PlayerServices::Follower();
        if (rig != nullptr && !ReducedMotion()) {
            rig->DoCameraShake(KnockShakeTime, KnockShakeStrength);
        }
    }
    // Stored only after the comparisons; stored earlier, they would never find a difference.
    _watchedId = player->Id();
    _lastHp = hp;
    _lastKnocks = player->KnockCount();

    if (_flashLeft > 0.0f) {
        _flashLeft = std::max(0.0f, _flashLeft - elapseSeconds);
    }
    if (_hitFlash != nullptr) {
        const bool showing = _flashLeft > 0.0f;
        _hitFlash->GetGameObject().SetActive(showing);
        // Fades in a straight line: with 0.175 s of the 0.35 s left, a peak of 0.45 gives 0.225.
        _hitFlash->Color.a = showing ? _flashPeak * (_flashLeft / FlashTime) : 0.0f;
    }

    ShowWarning(IsLowHealth(hp, player->Data->Hp));
    if (_warning && _lowHpEdgeGroup != nullptr) {
        _pulseTime += elapseSeconds;
        if (ReducedMotion()) {
            _lowHpEdgeGroup->Alpha = EdgeAlphaLow;
        } else {
            // One smooth rise and fall per period: 0 s gives 0.35, 0.45 s gives cos = -1, a wave
            // of 1 and so 0.9, and 0.9 s is back at 0.35.
            const float wave = 0.5f - 0.5f * std::cos(kTwoPi * _pulseTime / PulsePeriod);
            _lowHpEdgeGroup->Alpha = EdgeAlphaLow + (EdgeAlphaHigh - EdgeAlphaLow) * wave;
        }
    }
}

}  // namespace arena
