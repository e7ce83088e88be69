/*
 * Slides the castle panels in and out, sells castle levels for gold and flies a camera node to a
 * new part and back. Init has to run first, since it finds the widgets and records the places that
 * slides and flights rely on. A purchase takes the gold, raises the level, asks for the part and
 * hides the home form for the flight; the flight's last callback brings the form back and, unless
 * another tab was chosen, calls Show to refresh the labels. _showed tells Show and Close which way
 * the panels stand, and m_Flying holds off a second purchase.
 */
#include "ui/frontend/CastleComponent.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/camera/Camerafollow.h"
#include "core/level/LevelReader.h"
#include "core/level/TransformDataManager.h"
#include "data/DRCastle.h"
#include "entity/CastleEntityData.h"
#include "entity/EntityExtension.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFormLogic.h"
#include "ui/frontend/CastleEntity.h"
#include "ui/frontend/CastleRows.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

platform::RectTransform* RectOf(platform::Transform* node) {
    return node != nullptr ? node->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
}

void SetActive(platform::Transform* node, bool active) {
    if (node != nullptr) {
        node->GetGameObject().SetActive(active);
    }
}

// Moves the node's rectangle to `to` from wherever it stands now. A slide still running on it is
// killed first, or both would write the same position. Returns nullptr when there is no rectangle,
// and Show and Close then finish at once instead of waiting for OnComplete.
platform::TweenPtr Slide(platform::Transform* node, const glm::vec2& to, float duration) {
    platform::RectTransform* rect = RectOf(node);
    if (rect == nullptr) {
        return nullptr;
    }
    GameEntry::Tween->Kill(rect);
    return GameEntry::Tween->To<glm::vec2>(
        rect, [rect] { return rect->AnchoredPosition; }, [rect](const glm::vec2& p) { rect->AnchoredPosition = p; }, to,
        duration);
}

void Place(platform::Transform* node, const glm::vec2& at) {
    if (platform::RectTransform* rect = RectOf(node)) {
        // A slide left running would carry the rectangle away again on its next step.
        GameEntry::Tween->Kill(rect);
        rect->AnchoredPosition = at;
    }
}

glm::vec2 PlaceOf(platform::Transform* node) {
    platform::RectTransform* rect = RectOf(node);
    return rect != nullptr ? rect->AnchoredPosition : glm::vec2(0.0f);
}

// The home form steps aside through its form logic, so the UI manager's idea of its visibility stays true.
void ShowForm(platform::Transform* form, bool visible) {
    if (form == nullptr) {
        return;
    }
    if (auto* logic = form->GetGameObject().GetComponent<platform::UIFormLogic>()) {
        logic->SetVisible(visible);
    } else {
        form->GetGameObject().SetActive(visible);
    }
}

UserComponent& User() {
    return *GameEntry::User;
}

}  // namespace

void CastleComponent::Init() {
    platform::Transform& root = GetTransform();
    _updateButton = FormChildren::Button(root, "UpdateButton");
    _levelLabel = FormChildren::Get<platform::Text>(root, "LevelLabel");
    _expLabel = FormChildren::Get<platform::Text>(root, "ExpLabel");
    _levelBox = FormChildren::Node(root, "LevelBox");
    _progressFill = FormChildren::Get<platform::Image>(root, "ProgressFill");
    if (_updateButton != nullptr) {
        _priceLabel = FormChildren::Get<platform::Text>(_updateButton->GetTransform(), "PriceLabel");
        _updateButton->AddClickListen([this] { OnUpdateButtonClick(); });
    }
    platform::Transform* form = root.Parent();
    if (form == nullptr) {
        platform::Log::Error("Castle view has no parent form.");
        return;
    }
    _buttonGroup = FormChildren::Node(*form, "ButtonBox");
    _homeButtonMenu = FormChildren::Node(*form, "HomeBottomMenu");
    if (_buttonGroup != nullptr) {
        _battleButton = FormChildren::Button(*_buttonGroup, "BattleButton");
    }
    if (_battleButton != nullptr) {
        _battleButton->AddClickListen([this] {
            if (HomeBottomMenu* menu = BottomMenu()) {
                menu->OnBattleButtonClick();
            }
        });
    }
    _cameraNode = TransformDataManager::Instance().CastleCameraNode();
    if (_cameraNode == nullptr) {
        platform::Log::Error("Castle view finds no 'CastleCameraNode' on the home page.");
    } else {
        m_CameraHome = _cameraNode->LocalPosition();
    }
    _levelBoxEndPosition = PlaceOf(_levelBox);
    // The laid-out place is where the slide in ends. With LevelBoxDrop at 800 a panel laid out at
    // y = -100 waits at y = 700, and with ButtonGroupRise at 900 a box at y = 200 waits at y =
    // -700.
    _levelBoxStartPosition = _levelBoxEndPosition + glm::vec2(0.0f, LevelBoxDrop);
    _buttonGroupEndPosition = PlaceOf(_buttonGroup);
    _buttonGroupStartPosition = _buttonGroupEndPosition - glm::vec2(0.0f, ButtonGroupRise);
    // The panels already stand in their places here, so the first Show of an existing castle only
    // refreshes the labels.
    _showed = true;
    if (_battleButton != nullptr) {
        _battleButtonSequence.Start(_battleButton->GetTransform());
    }
}

HomeBottomMenu* CastleComponent::BottomMenu() const {
    auto* menu = _homeButtonMenu != nullptr ? _homeButtonMenu->GetGameObject().GetComponent<HomeBottomMenu>() : nullptr;
    if (menu == nullptr) {
        platform::Log::Error("Castle view has no home bottom menu beside it.");
    }
    return menu;
}

platform::Transform* CastleComponent::CastleRoot() const {
    platform::Transform* root =
        GameEntry::HomePageTransform != nullptr ? GameEntry::HomePageTransform->Find("CastleRoot") : nullptr;
    if (root == nullptr) {
        platform::Log::Error("The home page has no 'CastleRoot'.");
    }
    return root;
}

void CastleComponent::ShowBattleWay() {
    // The upgrade is the first thing to do with a new castle, so the battle button waits while it can be bought;
    // the bottom menu always stays, or a player short of gold could never get back to the map.
    const int level = User().Data().CastleLevel;
    const DRCastle* row = CastleRows::ByLevel(std::max(level, 1));
    const bool affordable = row != nullptr && level < TopLevel && User().GoldCount() >= row->Price();
    if (_battleButton != nullptr) {
        // Only a castle at level 0 or 1 can hide the button. At level 1 with a price of 100, 100
        // gold hides it and 99 gold shows it.
        _battleButton->GetGameObject().SetActive(level > 1 || !affordable);
    }
    SetActive(_homeButtonMenu, true);
}

void CastleComponent::Show(const Callback& callback) {
    ShowBattleWay();
    if (User().Data().CastleLevel == 0) {
        // While this is set ShowCastleEntity adds nothing, so a rebuild cannot double the first
        // part. The next Show of a castle that has a level clears it.
        _guide = true;
        ShowPart(FirstPartId, 1, true);
        const DRCastle* first = CastleRows::ByLevel(1);
        if (first != nullptr) {
            PlayeUpdateAnimation(*first, FirstVisitPause);
        }
        // Level 1 costs nothing. Recording and saving it ends the first visit: from here on Show
        // takes the ordinary way.
        User().SetCastleLevel(1);
        UpdateUI();
        User().Save();
        if (first == nullptr) {
            platform::Log::Error("The castle table has no level 1.");
        }
        return;
    }
    _guide = false;
    UpdateUI();
    if (_showed) {
        return;
    }
    _showed = true;
    GetGameObject().SetActive(true);
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->SetTarget(_cameraNode);
        rig->SetViewPort(ViewPort::BaseView);
    }
    // Both start from fully out of sight, since a Close cut short may have left them halfway.
    Place(_levelBox, _levelBoxStartPosition);
    Place(_buttonGroup, _buttonGroupStartPosition);
    Slide(_levelBox, _levelBoxEndPosition, _buttonAnimationDuration);
    platform::TweenPtr arrive = Slide(_buttonGroup, _buttonGroupEndPosition, _buttonAnimationDuration);
    if (arrive == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    // The callback is copied into the lambda because it runs after Show has returned, when the
    // reference may no longer be valid.
    arrive->OnComplete([callback] {
        if (callback) {
            callback();
        }
    });
}

void CastleComponent::Close(const Callback& callback) {
    if (!_showed) {
        return;
    }
    // Cleared before the slide starts, because `done` reads it at the end to tell whether a Show
    // came in between.
    _showed = false;
    Slide(_levelBox, _levelBoxStartPosition, _buttonAnimationDuration);
    platform::TweenPtr gone = Slide(_buttonGroup, _buttonGroupStartPosition, _buttonAnimationDuration);
    auto done = [this, callback] {
        // Out of sight, the view stops taking touches; a Show that came in the meantime keeps it.
        if (!_showed) {
            GetGameObject().SetActive(false);
        }
        if (callback) {
            callback();
        }
    };
    if (gone == nullptr) {
        done();
        return;
    }
    gone->OnComplete(done);
}

void CastleComponent::FillLabels(const DRCastle& row) {
    if (_levelLabel != nullptr) {
        _levelLabel->SetText(std::to_string(row.Level()));
    }
    if (_expLabel != nullptr) {
        _expLabel->SetText(platform::Format("{0}/{1}", row.Exp(), CastleRows::MaxExp));
    }
    if (_progressFill != nullptr) {
        // The cast matters: 750 of 1500 gives 0.5, while integer division would give 0. The clamp
        // holds the bar at full for a row above MaxExp.
        _progressFill->SetFillAmount(std::clamp(static_cast<float>(row.Exp()) / CastleRows::MaxExp, 0.0f, 1.0f));
    }
    if (_priceLabel != nullptr) {
        // Nothing is left to buy at the top: the button says so instead of offering a free level that never comes.
        _priceLabel->SetText(row.Level() >= TopLevel ? GameEntry::Localization->GetString("Castle.Max")
                                                     : std::to_string(row.Price()));
    }
}

// Changes only the look of the button. OnUpdateButtonClick checks level, flight and gold for
// itself.
void CastleComponent::SetInactive(bool inactive) {
    if (_updateButton == nullptr) {
        return;
    }
    if (platform::Transform* background = _updateButton->GetTransform().Find("InactiveBackground")) {
        background->GetGameObject().SetActive(inactive);
    }
}

const DRCastle* CastleComponent::UpdateUI() {
    const int level = std::max(User().Data().CastleLevel, 1);
    if (const DRCastle* row = CastleRows::ByLevel(level)) {
        FillLabels(*row);
        // At the top the button is greyed whatever the gold, yet the row is returned, so a row
        // alone does not prove that a purchase is open.
        if (level >= TopLevel) {
            SetInactive(true);
            return row;
        }
        const bool poor = User().GoldCount() < row->Price();
        SetInactive(poor);
        return poor ? nullptr : row;
    }
    const DRCastle* highest = CastleRows::Highest();
    if (highest == nullptr) {
        platform::Log::Error("The castle table is empty.");
        SetInactive(true);
        return nullptr;
    }
    FillLabels(*highest);
    SetInactive(true);
    return highest;
}

void CastleComponent::OnUpdateButtonClick() {
    const int level = User().Data().CastleLevel;
    if (level >= TopLevel || m_Flying) {
        return;
    }
    const DRCastle* row = CastleRows::ByLevel(level);
    if (row == nullptr || User().GoldCount() < row->Price()) {
        return;
    }
    const int price = row->Price();
    // The gold goes first and the level only with it, so the record never holds one without the other.
    if (!User().UseGold(price)) {
        return;
    }
    // The level goes up before the part is asked for: CastleEntity compares the two when an
    // animated part shows, and sinks the outgrown scenery only if they match.
    User().SetCastleLevel(level + 1);
    // Here `level` is still the old value: going from 1 to 2 asks for type 1021 + 1 = 1022 with
    // Level 2.
    ShowPart(FirstPartId + level, level + 1, true);
    PlayeUpdateAnimation(*row, UpgradePause);
}

void CastleComponent::PlayeUpdateAnimation(const DRCastle& row, float pause) {
    Close(nullptr);
    platform::Transform* form = GetTransform().Parent();
    ShowForm(form, false);
    if (_cameraNode == nullptr) {
        ShowForm(form, true);
        Show(nullptr);
        return;
    }
    platform::TweenManager& tweens = *GameEntry::Tween;
    // An older flight is dropped and the node put back, so that this one leaves from the resting
    // place.
    tweens.Kill(_cameraNode);
    _cameraNode->SetLocalPosition(m_CameraHome);
    const glm::vec3 home = m_CameraHome;
    // With the resting place at (1, 2, 3) and the row text "0,5,-10" the target is (1, 7, -7).
    const glm::vec3 target = home + CastleRows::CameraOffset(row.CameraPosition());
    platform::Transform* node = _cameraNode;
    auto get = [node] { return node->LocalPosition(); };
    auto set = [node](const glm::vec3& p) { node->SetLocalPosition(p); };
    m_Flying = true;
    // The sequence belongs to the node, so the Kill on the node in StopFlight ends it together
    // with the callback below. An upgrade takes 1.5 + 1.0 + 1.5 = 4 s, the first visit 1.5 + 3.0 +
    // 1.5 = 6 s.
    platform::SequencePtr flight = tweens.CreateSequence(node);
    flight->Append(std::make_shared<platform::ValueTween<glm::vec3>>(get, set, target, FlightTime));
    flight->AppendInterval(pause);
    flight->Append(std::make_shared<platform::ValueTween<glm::vec3>>(get, set, home, FlightTime));
    flight->AppendCallback([this, form] {
        m_Flying = false;
        ShowForm(form, true);
        if (form != nullptr) {
            if (auto* group = form->GetGameObject().GetComponent<platform::CanvasGroup>()) {
                group->Alpha = 1.0f;
            }
        }
        // A tab chosen while the home was away (a resume of the form picks one) keeps its view.
        HomeBottomMenu* menu = BottomMenu();
        // Show slides the panels in again, as Close has cleared _showed. No menu, or no chosen
        // button, counts as being on the castle tab.
        if (menu == nullptr || menu->CurrentButton() == nullptr || menu->CurrentButton() == menu->BaseButton) {
            Show(nullptr);
        }
    });
}

void CastleComponent::ShowPart(int typeId, int level, bool playAnimation) {
    platform::Transform* root = CastleRoot();
    if (root == nullptr) {
        return;
    }
    auto data = std::make_shared<CastleEntityData>(typeId);
    data->SetName("Castle");
    data->Level = level;
    data->PlayAnimation = playAnimation;
    data->Parent = root;
    // Read before `data` is moved into the call below, after which the pointer is empty.
    const int id = data->Id();
    if (EntityExtension::ShowDefaultEntity<CastleEntity>(*GameEntry::Entity, std::move(data))) {
        m_PendingParts.push_back(id);
    }
}

// Rebuilds the castle without animation, and only onto an empty root: an active child or a part
// still loading means that it stands or is on its way.
void CastleComponent::ShowCastleEntity() {
    if (_guide) {
        return;
    }
    platform::Transform* root = CastleRoot();
    if (root == nullptr) {
        return;
    }
    for (platform::Transform* child : root->Children()) {
        if (child->GetGameObject().ActiveSelf()) {
            return;
        }
    }
    platform::EntityManager& entities = *GameEntry::Entity;
    // Requests that are no longer loading are cleared out first, or one old id would block every
    // later rebuild.
    std::erase_if(m_PendingParts, [&entities](int id) { return !entities.IsLoadingEntity(id); });
    if (!m_PendingParts.empty()) {
        return;
    }
    const int level = User().Data().CastleLevel;
    // Level 3 asks for types 1021, 1022 and 1023; level 0 asks for none.
    for (int k = 0; k < level; ++k) {
        ShowPart(FirstPartId + k, k, false);
    }
}

void CastleComponent::StopFlight() {
    if (!m_Flying) {
        return;
    }
    // Killing the sequence also drops its last callback, so the flag and the node's place have to
    // be put right here.
    m_Flying = false;
    if (_cameraNode != nullptr && GameEntry::Tween != nullptr) {
        GameEntry::Tween->Kill(_cameraNode);
        _cameraNode->SetLocalPosition(m_CameraHome);
    }
}

void CastleComponent::OnDestroy() {
    StopFlight();
    if (GameEntry::Tween == nullptr) {
        return;
    }
    // The slide that Close starts ends in a lambda that uses this view, so it has to die with the
    // view.
    for (platform::Transform* panel : {_levelBox, _buttonGroup}) {
        if (platform::RectTransform* rect = RectOf(panel)) {
            GameEntry::Tween->Kill(rect);
        }
    }
}

}  // namespace arena
