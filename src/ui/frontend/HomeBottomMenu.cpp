/*
 * Drives the home screen's tabs and the views that lie beside the menu. Awake finds the nodes by
 * name and wires the clicks, and Start records where the battle button rests. Resume chooses the
 * tab to land on; each tab handler then opens its own view, closes the others and moves the
 * highlight through SelectItem. The battle button follows the map tab, sliding in and out between
 * two recorded positions. Pressing it waits for SearchTime on the scheduler and then asks the
 * HomeForm above to start the match.
 */
#include "ui/frontend/HomeBottomMenu.h"

#include <cmath>

#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "core/level/LevelReader.h"
#include "core/level/TransformDataManager.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CastleComponent.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/HomeForm.h"
#include "ui/frontend/JoinTournamentComponent.h"
#include "ui/frontend/LevelMapComponent.h"
#include "ui/frontend/TournamentComponent.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UISound.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// Gives null only for a missing node; a node without a CommonButton gets one added, so layouts
// need not carry the component.
CommonButton* ButtonOn(platform::Transform* node) {
    if (node == nullptr) {
        return nullptr;
    }
    auto* button = node->GetGameObject().GetComponent<CommonButton>();
    return button != nullptr ? button : &node->GetGameObject().AddComponent<CommonButton>();
}

void SetActive(platform::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void SetActive(platform::Transform* node, bool active) {
    if (node != nullptr) {
        node->GetGameObject().SetActive(active);
    }
}

// Accepts a null button and may return null, so callers test just the result.
platform::Transform* Part(CommonButton* button, const char* name) {
    return button != nullptr ? button->GetTransform().Find(name) : nullptr;
}

// Moves a tab's icon to its height and scale, and grows or shrinks its label, over the tab time.
void MoveTab(CommonButton* button, float iconHeight, float iconScale, int labelSize) {
    platform::TweenManager& tweens = *GameEntry::Tween;
    if (platform::Transform* icon = Part(button, "ItemIcon")) {
        if (auto* rect = icon->GetGameObject().GetComponent<platform::RectTransform>()) {
            // Each tween is registered under the object it changes, and the old one is killed
            // first. A tab pressed again in mid-move therefore continues from where it is, with no
            // two tweens writing the same value.
            tweens.Kill(rect);
            tweens.To<float>(
                rect, [rect] { return rect->AnchoredPosition.y; },
                [rect](const float& y) { rect->AnchoredPosition.y = y; }, iconHeight, HomeBottomMenu::TabMoveTime);
        }
        tweens.Kill(icon);
        tweens.To<glm::vec3>(
            icon, [icon] { return icon->LocalScale(); }, [icon](const glm::vec3& s) { icon->SetLocalScale(s); },
            glm::vec3(iconScale), HomeBottomMenu::TabMoveTime);
    }
    if (platform::Transform* label = Part(button, "ItemLabel")) {
        if (auto* text = label->GetGameObject().GetComponent<platform::Text>()) {
            tweens.Kill(text);
            tweens.To<float>(
                text, [text] { return static_cast<float>(text->FontSize); },
                [text](const float& size) { text->FontSize = static_cast<int>(std::lround(size)); },
                static_cast<float>(labelSize), HomeBottomMenu::TabMoveTime);
        }
    }
}

}  // namespace

// A missing node is logged and leaves a null pointer, and the menu goes on working without that
// part. Later methods therefore test these pointers before use.
void HomeBottomMenu::Awake() {
    platform::Transform& own = GetTransform();
    ShopButton = ButtonOn(own.Find("ShopButton"));
    MapButton = ButtonOn(own.Find("MapButton"));
    BaseButton = ButtonOn(own.Find("BaseButton"));
    TournamentButton = ButtonOn(own.Find("TournamentButton"));
    LevelMapTouchTransform = own.Find("MapTouch");
    if (ShopButton == nullptr || MapButton == nullptr || BaseButton == nullptr || TournamentButton == nullptr) {
        platform::Log::Error("Home bottom menu lacks one of ShopButton, MapButton, BaseButton, TournamentButton.");
    }
    if (MapButton != nullptr) {
        MapButton->AddClickListen([this] { OnMapButtonClick(); });
    }
    if (BaseButton != nullptr) {
        BaseButton->AddClickListen([this] { OnBaseButtonClick(); });
    }
    if (TournamentButton != nullptr) {
        TournamentButton->AddClickListen([this] { OnTournamentButtonClick(false); });
    }
    if (ShopButton != nullptr) {
        ShopButton->AddClickListen([this] { OnShopButtonClick(); });
    }
    if (platform::GameObject* castle = Sibling("Castle")) {
        _castleComponent = castle->GetComponent<CastleComponent>();
        if (_castleComponent == nullptr) {
            platform::Log::Error("Home bottom menu: sibling 'Castle' has no castle view.");
        }
    }
    _tournamentComponent = Sibling("Tournament");
    _joinTournamentComponent = Sibling("JoinTournament");
    platform::GameObject* battle = Sibling("MapBattleButton");
    _mapBattleButton = battle != nullptr ? ButtonOn(&battle->GetTransform()) : nullptr;
    if (_mapBattleButton != nullptr) {
        _mapBattleButton->AddClickListen([this] { OnBattleButtonClick(); });
    }
    platform::GameObject* box = Sibling("ButtonBox");
    _battleButtonBox = box != nullptr ? &box->GetTransform() : nullptr;
    platform::GameObject* theme = Sibling("ThemeNode");
    _themeNode = theme != nullptr ? &theme->GetTransform() : nullptr;
    if (GameEntry::HomePageTransform != nullptr) {
        if (platform::Transform* map = GameEntry::HomePageTransform->Find("LevelMap")) {
            map->GetGameObject().SetActive(true);
            _levelMap = map->GetGameObject().GetComponent<LevelMapComponent>();
        }
    }
    if (_levelMap == nullptr) {
        platform::Log::Error("The home page's 'LevelMap' has no LevelMapComponent; the map view shows no level.");
    }
}

// The button's laid-out place is its shown position, and the hidden one lies HiddenDrop below: a
// shown y of 200 gives a hidden y of -700. The flag is set last, because a slide needs both
// positions.
void HomeBottomMenu::Start() {
    if (platform::RectTransform* rect = BattleRect()) {
        _mapBattleButtonEndPosition = rect->AnchoredPosition;
        _mapBattleButtonStartPosition = rect->AnchoredPosition - glm::vec2(0.0f, HiddenDrop);
    }
    StartPulse();
    _mapButtonInited = true;
}

void HomeBottomMenu::StartPulse() {
    if (_mapBattleButton == nullptr) {
        return;
    }
    platform::Transform* button = &_mapBattleButton->GetTransform();
    auto getter = [button] { return button->LocalScale(); };
    auto setter = [button](const glm::vec3& s) { button->SetLocalScale(s); };
    platform::TweenManager& tweens = *GameEntry::Tween;
    // The sequence belongs to this menu, which lets OnDestroy end it with Kill(this). One round
    // shrinks the button to 0.9 and grows it back to 1.0, 0.8 s each way, so 1.6 s in all.
    platform::SequencePtr pulse = tweens.CreateSequence(this);
    pulse->Append(tweens.To<glm::vec3>(button, getter, setter, glm::vec3(PulseScale), PulseTime));
    pulse->Append(tweens.To<glm::vec3>(button, getter, setter, glm::vec3(1.0f), PulseTime));
    pulse->SetLoops(-1);
    _mapBattleButtonSequence = pulse;
}

// The search dialog is opened by the battle button and closed here, so it is not still up when the
// menu is next shown.
void HomeBottomMenu::OnDisable() {
    if (platform::GameObject* search = Sibling("SearchDialog")) {
        search->SetActive(false);
    }
}

void HomeBottomMenu::OnDestroy() {
    // The delayed match start captures this menu, so it must be stopped before the menu is gone.
    // The null tests cover a teardown in which the services have already been cleared.
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
    if (GameEntry::Tween != nullptr) {
        GameEntry::Tween->Kill(this);
    }
}

// Searches from the menu's parent, since these views lie beside the menu and not under it. A menu
// without a parent is reported like a missing node.
platform::GameObject* HomeBottomMenu::Sibling(const char* name) const {
    platform::Transform* parent = GetTransform().Parent();
    platform::Transform* found = parent != nullptr ? parent->Find(name) : nullptr;
    if (found == nullptr) {
        platform::Log::Error("Home bottom menu has no sibling '{0}'.", name);
        return nullptr;
    }
    return &found->GetGameObject();
}

platform::RectTransform* HomeBottomMenu::BattleRect() const {
    return _mapBattleButton != nullptr ? _mapBattleButton->GetGameObject().GetComponent<platform::RectTransform>()
                                       : nullptr;
}

void HomeBottomMenu::ShowView(platform::GameObject* view, bool show) {
    SetActive(view, show);
}

// With true, the battle button may slide in after the castle has closed; with false, nothing
// follows the close.
void HomeBottomMenu::CloseCastle(bool thenBattleButton) {
    if (_castleComponent == nullptr) {
        return;
    }
    if (thenBattleButton) {
        // A tab pressed while the castle slides out decides: only the map wants the battle button back.
        // The press that closed the castle has resumed the map already; resuming it again when the slide ends
        // would pull the map camera back from wherever the player has scrolled in the meantime.
        _castleComponent->Close([this] {
            if (_currentButton == MapButton) {
                SlideInMapBattleButton();
            }
        });
    } else {
        _castleComponent->Close(nullptr);
    }
}

void HomeBottomMenu::ShowTournament(bool showAnimation) {
    if (auto* view = TournamentView()) {
        view->Show(showAnimation);
    } else {
        ShowView(_tournamentComponent, true);
    }
}

// The view receives the callback when there is one. Otherwise the node is hidden and the callback
// runs before this method returns, so the caller's next step is not lost. An empty callback is
// allowed.
void HomeBottomMenu::CloseTournament(const std::function<void()>& closed) {
    if (auto* view = TournamentView()) {
        view->Close(closed);
        return;
    }
    ShowView(_tournamentComponent, false);
    if (closed) {
        closed();
    }
}

void HomeBottomMenu::ShowJoinTournament() {
    auto* panel = _joinTournamentComponent != nullptr
                      ? _joinTournamentComponent->GetComponent<JoinTournamentComponent>()
                      : nullptr;
    if (panel != nullptr) {
        panel->Show();
    } else {
        ShowView(_joinTournamentComponent, true);
    }
}

TournamentComponent* HomeBottomMenu::TournamentView() const {
    return _tournamentComponent != nullptr ? _tournamentComponent->GetComponent<TournamentComponent>() : nullptr;
}

void HomeBottomMenu::ShowThemeStrip(bool show) {
    SetActive(_themeNode, show);
}

void HomeBottomMenu::ResumeMap() {
    if (_levelMap != nullptr) {
        _levelMap->Resume(this);
    }
}

void HomeBottomMenu::Resume() {
    if (_castleComponent != nullptr) {
        _castleComponent->ShowCastleEntity();
    }
    UserComponent& user = *GameEntry::User;
    const int level = user.GetUILevelId();
    if (_levelMap != nullptr) {
        // Cleared before a tab is chosen, because the map tab calls the level map's Resume further
        // down.
        _levelMap->RewardBoxGenerated = false;
    }
    // The invitation needs level 8 exactly and a join count of zero. The flag keeps it to one
    // showing in the life of this menu, however often the home resumes.
    if (level == JoinTournamentLevel && !_joinTournamentOpened && user.GetJoinCampCount() == 0) {
        _joinTournamentOpened = true;
        ShowJoinTournament();
    }
    // After a championship match the player returns to the tournament tab, with its animation, and
    // the choice between map and base below is skipped.
    if (Game::Instance().OldGameType == GameType::Championships) {
        OnTournamentButtonClick(true);
        CloseCastle(false);
        HideMapBattleButton();
        return;
    }
    // Level 6 goes to the map whatever the castle level. At level 7, a castle level of 0 opens the
    // base tab and a castle level of 1 opens the map.
    if (level == MapFirstLevel || user.Data().CastleLevel != 0) {
        OnMapButtonClick();
    } else {
        OnBaseButtonClick();
    }
}

void HomeBottomMenu::OnMapButtonClick() {
    TransformDataManager& anchors = TransformDataManager::Instance();
    // Only the defaults change here. Unlike the base tab, this handler does not move the camera
    // rig itself but leaves the view to the level map's Resume.
    anchors.DefaultTarget = anchors.MapCameraNode();
    anchors.DefaultViewPort = ViewPort::MapView;
    // The castle view closes at once until it animates; its close is followed by the battle button, as its own will be.
    CloseTournament([this] { ShowMapBattleButton(); });
    // The touch area must be switched on again, because hiding the battle button switches it off.
    SetActive(LevelMapTouchTransform, true);
    SetActive(anchors.MapCameraNode(), true);
    ResumeMap();
    SelectItem(MapButton);
    // Must come after SelectItem: the close callback compares the current tab with MapButton. If
    // it ran while the old tab was still current, the battle button would not slide in.
    CloseCastle(true);
    ShowThemeStrip(true);
}

void HomeBottomMenu::OnBaseButtonClick() {
    TransformDataManager& anchors = TransformDataManager::Instance();
    anchors.DefaultTarget = anchors.CastleCameraNode();
    anchors.DefaultViewPort = ViewPort::BaseView;
    // Without a rig the move is skipped, but the defaults set above still hold the castle view.
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->SetTarget(anchors.DefaultTarget);
        rig->SetViewPort(anchors.DefaultViewPort);
    }
    if (_castleComponent != nullptr) {
        _castleComponent->Show(nullptr);
    }
    CloseTournament(nullptr);
    HideMapBattleButton();
    SelectItem(BaseButton);
    ShowThemeStrip(true);
}

// The tab itself passes false; Resume passes true after a championship match. The cover hidden
// here is shown again when the battle button slides in.
void HomeBottomMenu::OnTournamentButtonClick(bool showAnimation) {
    if (platform::Transform* cover = GetTransform().Find("Cover")) {
        cover->GetGameObject().SetActive(false);
    }
    ShowTournament(showAnimation);
    CloseCastle(false);
    HideMapBattleButton();
    SelectItem(TournamentButton);
    ShowThemeStrip(false);
}

void HomeBottomMenu::OnShopButtonClick() {
    // The shop opens as a form and does not become the current tab, so SelectItem is not called
    // and the sound it would play is played here.
    UISound::Play(ButtonSoundId);
    UIExtension::OpenUIForm(*GameEntry::UI, static_cast<UIFormId>(ShopFormId));
}

// The dialog, the camera move and the button's slide out fill the wait before the match starts.
void HomeBottomMenu::OnBattleButtonClick() {
    if (platform::GameObject* search = Sibling("SearchDialog")) {
        search->SetActive(true);
    }
    HideMapBattleButton();
    ShowThemeStrip(false);
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->SetTarget(TransformDataManager::Instance().GameStartNode);
        rig->SetViewPort(ViewPort::HomeView);
    }
    // Registered under this menu so that OnDestroy can cancel it. A second press during the wait
    // would queue a second call, but the form accepts one start per opening.
    GameEntry::Scheduler->Delay(this, SearchTime, [this] {
        SetActive(TransformDataManager::Instance().MapCameraNode(), false);
        if (auto* home = GetGameObject().GetComponentInParent<HomeForm>(true)) {
            home->OnStartButtonClick();
        } else {
            platform::Log::Error("Home bottom menu is not under the home form; the match cannot start.");
        }
    });
}

// Unlike the battle button, this neither shows the search dialog nor waits, and it shuts the
// current game down instead of asking the form to start a match.
void HomeBottomMenu::OnTournamentGameStart() {
    HideMapBattleButton();
    ShowThemeStrip(false);
    SetActive(TransformDataManager::Instance().MapCameraNode(), false);
    Game::Instance().ShutdownGame();
}

void HomeBottomMenu::ShowMapBattleButton() {
    if (_mapBattleButton == nullptr) {
        return;
    }
    // The castle's close callback calls this slide directly, while the tournament's close comes
    // through here and resumes the map as well.
    SlideInMapBattleButton();
    ResumeMap();
}

void HomeBottomMenu::SlideInMapBattleButton() {
    if (_mapBattleButton == nullptr) {
        return;
    }
    _mapBattleButton->GetGameObject().SetActive(true);
    if (platform::Transform* cover = GetTransform().Find("Cover")) {
        cover->GetGameObject().SetActive(true);
    }
    // Before Start the recorded positions are still zero, so the button is just activated where it
    // lies; a slide then would carry it to the wrong place.
    if (platform::RectTransform* rect = BattleRect(); rect != nullptr && _mapButtonInited) {
        GameEntry::Tween->Kill(rect);
        GameEntry::Tween->To<glm::vec2>(
            rect, [rect] { return rect->AnchoredPosition; }, [rect](const glm::vec2& p) { rect->AnchoredPosition = p; },
            _mapBattleButtonEndPosition, _buttonAnimationDuration);
    }
}

void HomeBottomMenu::HideMapBattleButton() {
    if (_mapBattleButton == nullptr) {
        return;
    }
    platform::GameObject* button = &_mapBattleButton->GetGameObject();
    // Runs when the slide out ends, so the button stays visible for its 0.3 s. With no rect, or
    // before Start, there is nothing to slide and it runs at once.
    auto hide = [this, button] {
        button->SetActive(false);
        SetActive(LevelMapTouchTransform, false);
    };
    platform::RectTransform* rect = BattleRect();
    if (rect == nullptr || !_mapButtonInited) {
        hide();
        return;
    }
    // Ends a slide in that may still be running; both slides write the same position.
    GameEntry::Tween->Kill(rect);
    GameEntry::Tween
        ->To<glm::vec2>(
            rect, [rect] { return rect->AnchoredPosition; }, [rect](const glm::vec2& p) { rect->AnchoredPosition = p; },
            _mapBattleButtonStartPosition, _buttonAnimationDuration)
        ->OnComplete(hide);
}

void HomeBottomMenu::SelectItem(CommonButton* button) {
    UISound::Play(ButtonSoundId);
    // The sound has already played, so pressing the current tab is heard but changes nothing.
    if (button == nullptr || button == _currentButton) {
        return;
    }
    // The old tab is reset before the pointer moves on. On the first selection it is null, which
    // ResumeButton ignores.
    ResumeButton(_currentButton);
    _currentButton = button;
    if (platform::Transform* background = Part(button, "SelectedBackground")) {
        background->GetGameObject().SetActive(true);
        if (auto* image = background->GetGameObject().GetComponent<platform::Image>()) {
            // If this tab was left a moment ago, its fade out may still be running and would
            // deactivate the background on completion, just after it was selected again.
            GameEntry::Tween->Kill(image);
            GameEntry::Tween->To<float>(
                image, [image] { return image->Color.a; }, [image](const float& a) { image->Color.a = a; }, 1.0f,
                TabFadeInTime);
        }
    }
    MoveTab(button, SelectedIconHeight, SelectedIconScale, SelectedLabelSize);
}

void HomeBottomMenu::ResumeButton(CommonButton* button) {
    if (button == nullptr) {
        return;
    }
    if (platform::Transform* background = Part(button, "SelectedBackground")) {
        platform::GameObject* object = &background->GetGameObject();
        if (auto* image = object->GetComponent<platform::Image>()) {
            GameEntry::Tween->Kill(image);
            GameEntry::Tween
                ->To<float>(
                    image, [image] { return image->Color.a; }, [image](const float& a) { image->Color.a = a; }, 0.0f,
                    TabFadeOutTime)
                ->OnComplete([object] { object->SetActive(false); });
        } else {
            object->SetActive(false);
        }
    }
    MoveTab(button, IconHeight, 1.0f, LabelSize);
}

}  // namespace arena
