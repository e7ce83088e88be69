/*
 * Drives the championship panel that slides over the home: countdown, record slots, reward and
 * battle button. Init must come first, as it finds the parts and works out the two positions the
 * panel slides between. Show drops outdated records, draws the rest and slides the panel in; if
 * asked to animate, it spins the newest result's icon, and the end of that spin sends coins flying
 * when the round is full. Close slides the panel out and then deactivates it. Showed tells the two
 * states apart, and slides and spins are killed through the transform they move.
 */
#include "ui/frontend/TournamentComponent.h"

#include <memory>
#include <string>
#include <utility>

#include "entity/CoinUIEntityData.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityTypeIds.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CoinUIEntity.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/TournamentEntry.h"
#include "ui/frontend/UISound.h"
#include "user/TournamentRecords.h"
#include "user/TournamentSchedule.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

platform::GameObject* ObjectOf(platform::Transform* node) {
    return node != nullptr ? &node->GetGameObject() : nullptr;
}

// A part absent from the layout is skipped, so callers can switch nodes without checking them
// first.
void SetActive(platform::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void TournamentComponent::Init() {
    platform::Transform& root = GetTransform();
    _countDownLabel = FormChildren::Get<platform::Text>(root, "CountDownLabel");
    _rewardLabel = FormChildren::Get<platform::Text>(root, "RewardLabel");
    if (_rewardLabel != nullptr) {
        _rewardLabel->SetText(std::to_string(TournamentRecords::Rewards));
    }
    if (platform::Transform* grid = FormChildren::Node(root, "MatchRecords/Grid")) {
        for (std::size_t i = 0; i < _taskTransformList.size(); ++i) {
            // A missing child leaves a null entry, which ShowRecords and OnDestroy skip.
            _taskTransformList[i] = grid->GetChild(i);
            if (_taskTransformList[i] == nullptr) {
                platform::Log::Error("Tournament view has no record slot {0}.", i);
            }
        }
    }
    _progress = FormChildren::Get<platform::Image>(root, "MatchRecords/Line/Progress");
    _battleButton = FormChildren::Button(root, "BattleButton");
    if (_battleButton != nullptr) {
        _battleButton->AddClickListen([this] { OnBattleButtonClick(); });
    }
    _videoIcon = ObjectOf(FormChildren::Node(root, "VideoIcon"));
    _freeBattleLabel = ObjectOf(FormChildren::Node(root, "FreeBattleLabel"));
    _battleLabel = ObjectOf(FormChildren::Node(root, "BattleLabel"));
    // The place given by the layout is where the panel ends up when shown. The hidden place lies
    // HiddenScreens parent heights lower in y: from (0, 0) under a parent 1000 high it is (0,
    // -1000 * HiddenScreens). Without a parent rect the panel's own height is used.
    if (platform::RectTransform* rect = OwnRect()) {
        _endPosition = rect->AnchoredPosition;
        const platform::RectTransform* screen = rect->ParentRect();
        const float height = screen != nullptr ? screen->RectSize().y : rect->RectSize().y;
        _startPosition = _endPosition - glm::vec2(0.0f, HiddenScreens * height);
        rect->AnchoredPosition = _startPosition;
    }
    Showed = false;
    _inited = true;
    RefreshCountDown();
}

platform::RectTransform* TournamentComponent::OwnRect() const {
    return GetGameObject().GetComponent<platform::RectTransform>();
}

// Before Init there is no start position to apply, and a panel already shown must not jump back to
// the hidden place.
void TournamentComponent::OnEnable() {
    if (!_inited || Showed) {
        return;
    }
    if (platform::RectTransform* rect = OwnRect()) {
        rect->AnchoredPosition = _startPosition;
    }
}

void TournamentComponent::Update(float /*elapseSeconds*/) {
    RefreshCountDown();
}

// The slide is killed as well, since the setter and the closing step hold bare pointers to this
// panel's rect and object.
void TournamentComponent::OnDestroy() {
    if (GameEntry::Tween == nullptr) {
        return;
    }
    GameEntry::Tween->Kill(OwnRect());
    // A spin still running would call back into this view.
    for (platform::Transform* slot : _taskTransformList) {
        for (const char* name : {"Win", "Lose"}) {
            platform::Transform* mark = slot != nullptr ? slot->Find(name) : nullptr;
            if (mark != nullptr && mark->ChildCount() > 0) {
                GameEntry::Tween->Kill(mark->GetChild(0));
            }
        }
    }
}

// The next round start is worked out anew on every call, so the countdown can move on to a
// following round while the panel stays open. One reading of the time serves both calculations,
// which keeps them consistent.
void TournamentComponent::RefreshCountDown() {
    const UserComponent& user = *GameEntry::User;
    const auto now = user.Now();
    _nextRoundStart = TournamentSchedule::NextRoundStart(now, user.Data().RegisterTime);
    if (_countDownLabel != nullptr) {
        _countDownLabel->SetText(TournamentSchedule::CountDown(now, _nextRoundStart));
    }
}

void TournamentComponent::Show(bool showAnimation) {
    if (Showed) {
        return;
    }
    GetGameObject().SetActive(true);
    const bool free = TournamentEntry::HasFreeEntry();
    SetActive(_videoIcon, !free);
    SetActive(_battleLabel, !free);
    SetActive(_freeBattleLabel, free);
    Showed = true;
    m_Entering = false;
    // Outdated records have to go before ShowRecords, or they would still fill slots and the
    // progress bar.
    GameEntry::User->DropOldTournamentRecords();
    RefreshCountDown();
    ShowRecords(showAnimation);
    if (platform::RectTransform* rect = OwnRect()) {
        // A closing slide may still be running; left alone, it would deactivate the panel at its
        // end. Killing it also lets the panel enter from the hidden place each time.
        GameEntry::Tween->Kill(rect);
        rect->AnchoredPosition = _startPosition;
    }
    SlideTo(_endPosition, nullptr);
}

// Slot i shows record i: after a win and then a loss, slot 0 shows Win, slot 1 shows Lose and
// later slots show neither. Slots are fully redrawn, so marks from an earlier round do not linger.
void TournamentComponent::ShowRecords(bool showAnimation) {
    const auto& records = GameEntry::User->Data().TournamentRecords;
    for (std::size_t i = 0; i < _taskTransformList.size(); ++i) {
        platform::Transform* slot = _taskTransformList[i];
        if (slot == nullptr) {
            continue;
        }
        const bool has = i < records.size();
        platform::Transform* win = slot->Find("Win");
        platform::Transform* lose = slot->Find("Lose");
        SetActive(ObjectOf(win), has && records[i].Win);
        SetActive(ObjectOf(lose), has && !records[i].Win);
        // A spin cut short by the last showing leaves its icon turned.
        for (platform::Transform* mark : {win, lose}) {
            if (mark != nullptr && mark->ChildCount() > 0) {
                GameEntry::Tween->Kill(mark->GetChild(0));
                mark->GetChild(0)->SetLocalEulerAngles(glm::vec3(0.0f));
            }
        }
    }
    if (_progress != nullptr) {
        _progress->SetFillAmount(ProgressPerRecord * static_cast<float>(records.size()));
    }
    if (records.empty() || !showAnimation) {
        return;
    }
    // Records are in slot order with the newest last, so with two records slot 1 spins. The empty
    // case has already returned, which keeps the subtraction from wrapping around.
    const std::size_t newest = records.size() - 1;
    platform::Transform* slot = newest < _taskTransformList.size() ? _taskTransformList[newest] : nullptr;
    platform::Transform* mark = slot != nullptr ? slot->Find(records[newest].Win ? "Win" : "Lose") : nullptr;
    if (mark == nullptr || mark->ChildCount() == 0) {
        platform::Log::Error("Tournament view: result slot {0} has no icon to spin.", newest);
        return;
    }
    Spin(*mark->GetChild(0), records.size() == RecordSlots);
}

// The tween is tied to the icon, which is how ShowRecords and OnDestroy find it to kill it. The
// angle is shared because the getter and setter both use it long after this call has returned.
void TournamentComponent::Spin(platform::Transform& icon, bool /*roundComplete*/) {
    auto angle = std::make_shared<float>(0.0f);
    platform::Transform* turned = &icon;
    GameEntry::Tween
        ->To<float>(
            turned, [angle] { return *angle; },
            [angle, turned](const float& z) {
                *angle = z;
                turned->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, z));
            },
            SpinDegrees, SpinTime)
        ->SetEase(platform::Ease::InOutSine)
        .OnComplete([this] {
            // The count is read when the spin ends, and coins fly only if the round is full at
            // that moment.
            if (GameEntry::User->Data().TournamentRecords.size() == RecordSlots) {
                FlyCoins();
            }
        });
}

// The coins are placed under the panel's parent, not under the panel itself. If GoldNode is
// missing they fly to the parent's own position instead.
void TournamentComponent::FlyCoins() {
    platform::Transform* parent = GetTransform().Parent();
    if (parent == nullptr) {
        return;
    }
    platform::Transform* goldNode = parent->Find("GoldNode");
    if (goldNode == nullptr) {
        platform::Log::Error("Tournament view: the home has no 'GoldNode' for the coins to fly to.");
    }
    const glm::vec3 end = CoinUIEntity::UIWorldPosition(goldNode != nullptr ? *goldNode : *parent);
    // The round's gold was paid when its third result was recorded: these coins only show it arriving.
    for (int i = 0; i < FlyingCoins; ++i) {
        auto coin = std::make_shared<CoinUIEntityData>(EntityTypeIds::CoinUI);
        coin->Parent = parent;
        coin->EndPosition = end;
        // Zero keeps the coins from standing for any further gold.
        coin->CoinCount = 0;
        EntityExtension::ShowEntity(*GameEntry::Entity, CoinUIEntity::LogicTypeName, EntityGroups::Default, 0,
                                    std::move(coin));
    }
}

// The slide begins at the current position, so a panel closed halfway in turns back from where it
// is. Without a rect nothing can move, but done still runs at once, so that Close can deactivate
// the panel.
void TournamentComponent::SlideTo(const glm::vec2& position, std::function<void()> done) {
    platform::RectTransform* rect = OwnRect();
    if (rect == nullptr) {
        if (done) {
            done();
        }
        return;
    }
    GameEntry::Tween->Kill(rect);
    auto tween = GameEntry::Tween->To<glm::vec2>(
        rect, [rect] { return rect->AnchoredPosition; }, [rect](const glm::vec2& p) { rect->AnchoredPosition = p; },
        position, SlideTime);
    if (done) {
        tween->OnComplete(std::move(done));
    }
}

// The callback runs first, even when the panel is not shown, and does not wait for the slide.
void TournamentComponent::Close(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
    if (!Showed) {
        return;
    }
    // Cleared before the slide ends, so Show can bring the panel back while it is still leaving.
    Showed = false;
    platform::GameObject* object = &GetGameObject();
    SlideTo(_startPosition, [object] { object->SetActive(false); });
}

void TournamentComponent::OnBattleButtonClick() {
    // Like the map's battle button, it waits for the level behind the home to finish loading.
    if (m_Entering || !TournamentEntry::CanEnter()) {
        return;
    }
    UISound::Play(TournamentEntry::ButtonSoundId);
    platform::Transform* home = GetTransform().Parent();
    if (home == nullptr) {
        platform::Log::Error("Tournament view is not under the home form; no championship starts.");
        return;
    }
    // The result of Enter becomes the latch: while it is true, further presses are ignored. The
    // last callback releases it, and so does the next Show.
    m_Entering = TournamentEntry::Enter(
        m_Alive, [home] { TournamentEntry::StartChampionship(*home); }, [this] { m_Entering = false; });
}

}  // namespace arena
