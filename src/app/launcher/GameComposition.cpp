/*
 * Wires the game together: it fills the GameEntry pointers and MatchManagers calls through which
 * game code reaches its services, then refuses to start while a required one is empty. Compose
 * runs its steps in a fixed order: framework, world, services, managers, match calls, and last the
 * removals a test asked for, so the check sees the final state. The check, the removals and
 * RequiredSlotNames share one slot table. UseStartupData has to come before Compose, or the
 * BuiltinData slot stays null. Shutdown takes the game down from the entities on and clears
 * GameEntry at the end.
 */
#include "app/launcher/GameComposition.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "actors/players/NameHelper.h"
#include "ads/ADManager.h"
#include "analytics/ABTestHelper.h"
#include "app/components/GameComponents.h"
#include "app/launcher/ComfortEffects.h"
#include "app/launcher/GameSoundSetup.h"
#include "app/launcher/GameUISetup.h"
#include "app/launcher/MatchActorsSetup.h"
#include "core/DataManager.h"
#include "core/GameSetting.h"
#include "core/ReviveManager.h"
#include "core/camera/SplashView.h"
#include "core/game/Game.h"
#include "core/game/MatchManagers.h"
#include "core/level/LevelSceneManager.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/RandomPosTools.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextScale.h"
#include "ui/frontend/FrontendComponents.h"
#include "ui/frontend/LevelRewardManager.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/MatchUIComponents.h"
#include "ui/shop/ShopComponents.h"
#include "ui/shop/SkinProgressManager.h"
#include "ui/shop/ThemeManager.h"

namespace arena {

using platform::Log;
using Clear = MatchManagers::ClearSlot;

namespace {

// One slot the start-up check looks at: whether it is connected, and how a test leaves it out.
struct Slot {
    // The full name, prefix included; LeaveOut and the unbuilt list match on this exact text.
    std::string Name;
    // Asked anew at each check, so a Slot made before a connection still reports it.
    std::function<bool()> Connected;
    std::function<void()> Disconnect;
};

// Keeps the address of the pointer and not its value, so the Slot follows later changes.
// EntrySlot("AD", GameEntry::AD) gives "GameEntry::AD", connected while that pointer is not null.
template <typename T>
Slot EntrySlot(const char* name, T*& slot) {
    T** where = &slot;
    return Slot{std::string("GameEntry::") + name, [where] { return *where != nullptr; },
                [where] { *where = nullptr; }};
}

// The same for a match call: it counts as connected while the std::function holds anything
// callable, even a lambda that does nothing.
template <typename Signature>
Slot CallSlot(const char* name, std::function<Signature>& call) {
    std::function<Signature>* where = &call;
    return Slot{std::string("MatchManagers::") + name, [where] { return static_cast<bool>(*where); },
                [where] { *where = nullptr; }};
}

// Indexed by the ClearSlot value, so the names must stand in the enum's order. The array takes its
// size from Count: a name too many does not compile, but a name too few leaves a null pointer for
// ClearSlotName to append.
constexpr std::array<const char*, static_cast<std::size_t>(Clear::Count)> kClearNames = {
    "RandomPosTools",      "PlayerManager", "CannonBuildManager", "DinoBuildManager",  "FoodsManager",
    "NameHelper",          "PropManager",   "ReviveManager",      "PlayerRankManager", "LevelRewardManager",
    "EnemyProduceManager", "ADManager",     "DataManager"};

std::string ClearSlotName(Clear slot) {
    return std::string("MatchManagers clear of ") + kClearNames[static_cast<std::size_t>(slot)];
}

// Every slot the game relies on, in the order the check reports them.
std::vector<Slot> AllSlots() {
    // The list is built afresh on each call, but its entries refer to the live slots. A new
    // GameEntry slot becomes required only once it has a line here.
    std::vector<Slot> slots = {
        EntrySlot("DataTable", GameEntry::DataTable),
        EntrySlot("Event", GameEntry::Event),
        EntrySlot("Setting", GameEntry::Setting),
        EntrySlot("Config", GameEntry::Config),
        EntrySlot("Tuning", GameEntry::Tuning),
        EntrySlot("Localization", GameEntry::Localization),
        EntrySlot("Scheduler", GameEntry::Scheduler),
        EntrySlot("Entity", GameEntry::Entity),
        EntrySlot("Scene", GameEntry::Scene),
        EntrySlot("UI", GameEntry::UI),
        EntrySlot("Sound", GameEntry::Sound),
        EntrySlot("Resource", GameEntry::Resource),
        EntrySlot("Base", GameEntry::Base),
        EntrySlot("Tween", GameEntry::Tween),
        EntrySlot("Nav", GameEntry::Nav),
        EntrySlot("Physics", GameEntry::Physics),
        EntrySlot("User", GameEntry::User),
        EntrySlot("Comfort", GameEntry::Comfort),
        EntrySlot("HUD", GameEntry::HUD),
        EntrySlot("AD", GameEntry::AD),
        EntrySlot("Native", GameEntry::Native),
        EntrySlot("BuiltinData", GameEntry::BuiltinData),
        EntrySlot("HomePageTransform", GameEntry::HomePageTransform),
        EntrySlot("GameFlow", GameEntry::GameFlow),
        EntrySlot("AdPacing", GameEntry::AdPacing),
        EntrySlot("AbSettings", GameEntry::AbSettings),
        EntrySlot("DebugKeys", GameEntry::DebugKeys),
        EntrySlot("PlayerNames", GameEntry::PlayerNames),
        EntrySlot("UIMask", GameEntry::UIMask),
        EntrySlot("PlayerHud", GameEntry::PlayerHud),
        EntrySlot("SkinProgress", GameEntry::SkinProgress),
    };
    MatchManagers& managers = MatchManagers::Instance();
    slots.push_back(CallSlot("FoodsInit", managers.FoodsInit));
    slots.push_back(CallSlot("PropInit", managers.PropInit));
    slots.push_back(CallSlot("ProduceFoodsStart", managers.ProduceFoodsStart));
    slots.push_back(CallSlot("LoadGameTheme", managers.LoadGameTheme));
    slots.push_back(CallSlot("LoadGameThemeData", managers.LoadGameThemeData));
    slots.push_back(CallSlot("HasLevelReward", managers.HasLevelReward));
    slots.push_back(CallSlot("GetGameWinnerTransform", managers.GetGameWinnerTransform));
    slots.push_back(CallSlot("GetSameCampPlayerPos", managers.GetSameCampPlayerPos));
    slots.push_back(CallSlot("RefreshPlayerSkinInfo", managers.RefreshPlayerSkinInfo));
    slots.push_back(CallSlot("AddRealProgress", managers.AddRealProgress));
    // Runs over the whole enum, so a new clear is required as soon as it is added before Count.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Clear::Count); ++i) {
        const auto slot = static_cast<Clear>(i);
        // Captures the enum value and looks the managers up on each call.
        slots.push_back(Slot{ClearSlotName(slot), [slot] { return MatchManagers::Instance().HasClear(slot); },
                             [slot] { MatchManagers::Instance().RegisterClear(slot, nullptr); }});
    }
    return slots;
}

// What a later piece builds, with the stand-in the flow gets until then: the answer it had with nothing there.
struct UnbuiltEntry {
    // Its Slot text must equal a name from AllSlots, or the check goes on requiring that slot.
    UnbuiltPiece Piece;
    // May be null: ConnectMatchCalls then skips it, and the slot stays empty but is still excused.
    void (*ConnectStandIn)(MatchManagers&);
};

const std::vector<UnbuiltEntry>& UnbuiltEntries() {
    // While this list is empty, IsNotBuiltYet answers false for any name and every slot in
    // AllSlots is required.
    static const std::vector<UnbuiltEntry> entries = {};
    return entries;
}

bool IsNotBuiltYet(const std::string& slot) {
    const auto& entries = UnbuiltEntries();
    return std::any_of(entries.begin(), entries.end(), [&slot](const UnbuiltEntry& e) { return slot == e.Piece.Slot; });
}

}  // namespace

const std::vector<UnbuiltPiece>& GameComposition::NotBuiltYet() {
    // Copied out of the entries once, at the first call; later calls return the same list, so the
    // reference stays valid.
    static const std::vector<UnbuiltPiece> pieces = [] {
        std::vector<UnbuiltPiece> list;
        for (const UnbuiltEntry& entry : UnbuiltEntries()) {
            list.push_back(entry.Piece);
        }
        return list;
    }();
    return pieces;
}

const std::vector<UnbuiltPiece>& GameComposition::OptionalByDesign() {
    // Neither is a GameEntry slot: the window shape adds them around the composition, the headless one goes
    // without. Game code never reaches them.
    static const std::vector<UnbuiltPiece> pieces = {
        {"the ad overlay", "the window shape only; a headless run shows no ad"},
        {"the sound device",
         "SDL2_mixer in a window, which plays nothing when no audio device opens; the null "
         "device headless"},
    };
    return pieces;
}

// Applies the same filter as MissingSlots, so these are exactly the names whose absence stops
// start-up.
std::vector<std::string> GameComposition::RequiredSlotNames() {
    std::vector<std::string> names;
    for (const Slot& slot : AllSlots()) {
        if (!IsNotBuiltYet(slot.Name)) {
            names.push_back(slot.Name);
        }
    }
    return names;
}

// Only sets up the members: no GameEntry slot is filled before Compose, and the settings store is
// not loaded until BuildWorld.
GameComposition::GameComposition(platform::Application& app, const ArenaOptions& options,
                                 SoundDeviceFactory soundDevice)
    : m_App(app),
      m_Options(options),
      m_SoundDevice(std::move(soundDevice)),
      m_Settings(std::make_unique<platform::SettingsStore>(options.DataDir)),
      m_Assets(platform::AssetRoot(options.AssetsDir)),
      m_Services(app, m_UI) {
    // The text size belongs to the process's UI; a new game starts at the layouts' own size until the settings say
    // otherwise.
    platform::TextScale::SetPercent(100);
}

GameComposition::~GameComposition() {
    Shutdown();
}

// ConnectFramework hands out a raw pointer to this object. A second call after Compose would free
// what GameEntry::BuiltinData still points to.
void GameComposition::UseStartupData(const StartupContext& startup) {
    m_BuiltinData = std::make_unique<BuiltinDataComponent>(startup);
}

// Returns false when a required slot is empty. What was connected by then stays in place until
// Shutdown, which the destructor runs at the latest.
bool GameComposition::Compose() {
    ConnectFramework();
    BuildWorld();
    StartServices();
    ConnectGameManagers();
    ConnectMatchCalls();
    // Has to follow every connecting step, which would fill the slot again, and precede the check.
    // Leaving out "GameEntry::AD" makes it the one missing slot, and Compose returns false.
    LeaveOut();

    // Unbuilt pieces are logged as errors but do not stop start-up; only the missing slots below
    // do.
    for (const UnbuiltPiece& piece : NotBuiltYet()) {
        Log::Error("{0} is not built yet ({1}); the game goes on without it.", piece.Slot, piece.BuiltBy);
    }
    const std::vector<std::string> missing = MissingSlots();
    // Names each missing slot before giving up, so that one run shows them all.
    for (const std::string& name : missing) {
        Log::Error("{0} is not connected.", name);
    }
    if (!missing.empty()) {
        Log::Error("Start-up stops: {0} required slot(s) not connected.", static_cast<int>(missing.size()));
        return false;
    }
    m_Composed = true;
    return true;
}

std::vector<std::string> GameComposition::MissingSlots() const {
    std::vector<std::string> missing;
    for (const Slot& slot : AllSlots()) {
        if (!slot.Connected() && !IsNotBuiltYet(slot.Name)) {
            missing.push_back(slot.Name);
        }
    }
    return missing;
}

void GameComposition::ConnectFramework() {
    GameEntry::DataTable = &m_DataTables;
    GameEntry::Event = &m_App.GetEventPool();
    GameEntry::Scheduler = &m_App.GetScheduler();
    GameEntry::Base = &m_App.GetBase();
    GameEntry::Config = &m_Config;
    GameEntry::Tuning = &m_Tuning;
    GameEntry::Localization = &m_Localization;
    GameEntry::Setting = m_Settings.get();
    GameEntry::Resource = &m_Assets;
    // Null unless UseStartupData ran first; the check then reports GameEntry::BuiltinData.
    GameEntry::BuiltinData = m_BuiltinData.get();
}

void GameComposition::BuildWorld() {
    // The saved settings (the user record among them) are read before anything asks for them.
    m_Settings->Load();
    // Needs the loaded store above, and goes into its slot before the world and the UI are built.
    m_Comfort = std::make_unique<ComfortComponent>(*m_Settings, m_App.GetEventPool());
    m_Comfort->Load(m_Localization.GetLanguage());
    GameEntry::Comfort = m_Comfort.get();
    // The layer names and the component types are given to m_Assets before LoadHomeScene builds
    // the first scene from it.
    platform::AssetParser::LayerTable layers;
    for (const auto& named : platform::PhysicsLayers::Named()) {
        layers.emplace(std::string(named.Name), named.Layer);
    }
    m_Assets.SetLayerNames(std::move(layers));
    RegisterGameComponents(m_Assets);

    m_Scenes.SetSceneSource(&m_SceneSource);
    m_Scenes.SetEventPool(&m_App.GetEventPool());
    // Attaching covers the scene manager; the entities' scene has to be watched separately, for
    // navigation and animation as for physics below.
    m_Nav.Attach(m_Scenes);
    m_Nav.WatchScene(m_Entities.InstanceScene());
    m_Animation.Attach(m_Scenes);
    m_Animation.WatchScene(m_Entities.InstanceScene());
    if (m_Options.Unwatched) {
        // Nobody sees the bodies move: only what the game reads of them is posed.
        m_Animation.SetReader(&m_ReadNodes);
    }
    // Entity colliders live in the entity manager's scene, which the scene manager does not hold.
    m_PhysicsSync.WatchScene(m_Entities.InstanceScene());
    m_Entities.UseAssetLoader(m_Assets);
    m_Entities.SetEventPool(&m_App.GetEventPool());
    RegisterEntityGroups(m_Entities);
    RegisterEntityLogics(m_Entities.LogicRegistry());
    RegisterFrontendEntityLogics(m_Entities.LogicRegistry());
    RegisterShopEntityLogics(m_Entities.LogicRegistry());
    if (m_Options.MatchActors) {
        RegisterMatchActorLogics(m_Entities.LogicRegistry());
        RegisterMatchUIEntityLogics(m_Entities.LogicRegistry());
        RegisterMatchActorManagers();
    }
    SetUpGameUI(m_UI);
    HUDComponent& hud = HUDComponent::Create(m_UI);
    // One HUD object fills both slots, and it is created in m_UI, so neither pointer may be used
    // once the UI has shut down.
    GameEntry::HUD = &hud;
    GameEntry::PlayerHud = &hud;
    // The one place every comfort choice takes effect, at start and on every change.
    m_ComfortEffects = std::make_unique<ComfortEffects>(m_App.GetEventPool(), *hud.Joystick(), hud, m_Languages);
    // A lambda and not a value, so that the id is read from DataManager at the time it is asked
    // for.
    m_User.SetFoodsDefaultIdSource([] { return DataManager::Instance().FoodsDefaultID; });

    GameEntry::Scene = &m_Scenes;
    GameEntry::Entity = &m_Entities;
    GameEntry::Nav = &m_Nav;
    GameEntry::Physics = &m_PhysicsSync;
    GameEntry::UI = &m_UI;
    GameEntry::Tween = &m_Tweens;
    GameEntry::User = &m_User;
    GameEntry::DebugKeys = &m_DebugKeys;
    // After the slots: the palette repaints whatever this game's scenes and UI show.
    m_ComfortEffects->ApplyAll(m_Comfort->Get());

    LevelSceneManager::Instance().Attach(m_Scenes);
    LoadHomeScene();
    CreateSplashView();
}

void GameComposition::StartServices() {
    // Follows from whether a window was opened, not from the Headless option: a run without a
    // window counts as headless for the services even if the flag was not given.
    const bool headless = !m_Options.Windowed;
    // Headless runs play nothing but keep every request; a window is heard through the device it handed in.
    m_Sound = std::make_unique<platform::SoundManager>(CreateGameSoundDevice(m_SoundDevice, m_Options.AssetsDir));
    // Setup comes before the music starts, and the slot is filled once both are done.
    SetUpGameSound(*m_Sound, m_Settings.get());
    StartBackgroundMusic(*m_Sound);
    GameEntry::Sound = m_Sound.get();

    GameServices::Options services;
    services.Headless = headless;
    // Asks the store for its folder instead of using the DataDir option, so the services and the
    // settings work in the same place.
    services.DataDirectory = m_Settings->DataDirectory();
    services.Ads = m_Options.Ads;
    m_Services.Start(services);
    // Read after Start. Should either of these be null, the start-up check reports the slot by
    // name.
    GameEntry::AD = m_Services.AD();
    GameEntry::Native = m_Services.Native();
    GameEntry::UIMask = &m_Services.Mask();
}

void GameComposition::ConnectGameManagers() {
    // The match timer and the modes reach the ad pacing and the A/B flags; the entity factory names players.
    GameEntry::AdPacing = &ADManager::Instance();
    GameEntry::AbSettings = &ABTestHelper::Instance();
    GameEntry::PlayerNames = &NameHelper::Instance();
    GameEntry::GameFlow = &Game::Instance();
    GameEntry::SkinProgress = &SkinProgressManager::Instance();
}

void GameComposition::ConnectMatchCalls() {
    MatchManagers& managers = MatchManagers::Instance();
    // Each of these lambdas fetches its singleton when it is called, so no pointer to an instance
    // is kept in MatchManagers.
    managers.RegisterClear(Clear::RandomPosTools, [] { RandomPosTools::Instance().ClearAllCached(); });
    managers.RegisterClear(Clear::ReviveManager, [] { ReviveManager::Instance().ClearAllCached(); });
    managers.RegisterClear(Clear::ADManager, [] { ADManager::Instance().ClearAllCached(); });
    managers.RegisterClear(Clear::DataManager, [] { DataManager::Instance().ClearAllCached(); });
    managers.RegisterClear(Clear::LevelRewardManager, [] { LevelRewardManager::Instance().ClearAllCached(); });
    managers.HasLevelReward = [] { return LevelRewardManager::Instance().HasLevelReward(); };
    managers.LoadGameTheme = [](int themeId) { ThemeManager::Instance().LoadGameTheme(themeId); };
    managers.LoadGameThemeData = [] { ThemeManager::Instance().LoadGameThemeData(); };
    ConnectSkinProgressCalls(managers);
    // The match actors connected their own calls when they were registered (BuildWorld). A world without them
    // (a flow fixture with stand-in players) gets calls that do nothing: no food, sites or rivals to reach.
    if (!m_Options.MatchActors) {
        // Calls that do nothing still count as connected; left empty, they would make the start-up
        // check refuse this world.
        managers.FoodsInit = [] {};
        managers.PropInit = [] {};
        managers.ProduceFoodsStart = [] {};
        // Callers get a null transform in such a world and have to allow for it.
        managers.GetGameWinnerTransform = []() -> platform::Transform* { return nullptr; };
        // Ignores the camp and the number, and answers with a position from RandomPosTools.
        managers.GetSameCampPlayerPos = [](CampType, float) { return RandomPosTools::Instance().GetPos(); };
        // These eight and the five registered above make up the thirteen names in kClearNames; a
        // clear in neither group is reported as not connected.
        for (Clear slot :
             {Clear::PlayerManager, Clear::CannonBuildManager, Clear::DinoBuildManager, Clear::FoodsManager,
              Clear::NameHelper, Clear::PropManager, Clear::PlayerRankManager, Clear::EnemyProduceManager}) {
            managers.RegisterClear(slot, [] {});
        }
    }
    for (const UnbuiltEntry& entry : UnbuiltEntries()) {
        if (entry.ConnectStandIn != nullptr) {
            entry.ConnectStandIn(managers);
        }
    }
}

// Empties the slots a test named. The match is on the full name: "GameEntry::AD" is found, while
// "AD" alone is logged and skipped without stopping start-up.
void GameComposition::LeaveOut() {
    const std::vector<Slot> slots = AllSlots();
    for (const std::string& name : m_Options.LeaveOut) {
        const auto slot = std::find_if(slots.begin(), slots.end(), [&name](const Slot& s) { return s.Name == name; });
        if (slot == slots.end()) {
            Log::Error("'{0}' names no slot of the composition; nothing is left out for it.", name);
            continue;
        }
        slot->Disconnect();
    }
}

void GameComposition::LoadHomeScene() {
    // The home page is permanent: built at once, before any level loads beside it.
    auto home = std::make_unique<platform::Scene>("Home");
    std::string error;
    // On failure HomePageTransform is never set, so the error does not end start-up here; the slot
    // check does it later, with the slot's name.
    if (!m_Assets.BuildScene("Home", *home, error)) {
        Log::Error("The home scene cannot be built: {0}", error);
        return;
    }
    // The scene manager owns the scene from here on and `home` is empty, so the code below works
    // through the returned reference.
    platform::Scene& scene = m_Scenes.AddLoadedScene(std::move(home));
    if (platform::GameObject* page = scene.Find("HomePage")) {
        // Points into the home scene, so the slot is good only as long as that scene stays loaded.
        GameEntry::HomePageTransform = &page->GetTransform();
    } else {
        Log::Error("The home scene has no object 'HomePage'.");
    }
}

void GameComposition::CreateSplashView() {
    // The settings asset of the assets folder this run was given, never of the working directory.
    m_GameSetting = std::make_unique<GameSetting>(GameSetting::SettingAsset(m_Options.AssetsDir));
    // Has to run before GameSetting::Instance() is read below for the AntiAddict choice.
    m_GameSetting->Awake();
    // The tree is built in code, and its objects are in place before the SplashView component is
    // added and started. Their names are plain strings, so renaming one means checking what
    // SplashView looks up.
    platform::GameObject& splash = m_UI.Root().CreateChild("SplashView");
    splash.AddComponent<platform::CanvasGroup>();
    splash.CreateChild("splash_health").AddComponent<platform::CanvasGroup>();
    platform::GameObject& progress = splash.CreateChild("progress");
    progress.CreateChild("progressBar").AddComponent<platform::Image>().FillAmount = 0.0f;
    progress.CreateChild("progressTip").AddComponent<platform::Text>();
    SplashView& view = splash.AddComponent<SplashView>();
    // The second argument is true for Simplified Chinese alone. The language is read at this
    // moment, so a later change does not alter what was passed.
    view.ShowHealthBySetting(GameSetting::Instance().Setting.AntiAddict,
                             m_Localization.GetLanguage() == platform::Language::ChineseSimplified);
    view.StartSimulate();
}

void GameComposition::Shutdown() {
    // Lets an explicit Shutdown be followed by the destructor, which calls it again; the second
    // call does nothing.
    if (m_ShutDown) {
        return;
    }
    m_ShutDown = true;
    // The entities go while the managers they report their hide to still exist (a food's logic is owned by the
    // food manager); the managers and modes, which hold handlers on the world below, go next.
    m_Entities.Shutdown();
    SingletonRegistry::ResetAll();
    // Built on the HUD and its joystick, which live in m_UI, so it goes before the UI does.
    m_ComfortEffects.reset();
    m_UI.Shutdown();
    m_Tweens.KillAll();
    // Navigation and animation let go of the scenes before the scene manager shuts them down.
    m_Nav.Detach();
    m_Animation.Detach();
    m_Scenes.Shutdown();
    m_Services.Shutdown();
    // Comes last, because code run by the steps above may still reach the game through these
    // slots. The objects behind the member slots are freed only later, with the composition
    // itself.
    GameEntry::Reset();
}

}  // namespace arena
