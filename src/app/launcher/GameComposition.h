#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/launcher/CommandLine.h"
#include "app/launcher/DebugKeyState.h"
#include "app/launcher/GameServices.h"
#include "app/launcher/GameSoundSetup.h"
#include "app/launcher/LanguageSwitch.h"
#include "app/procedures/BuiltinDataComponent.h"
#include "core/ConfigKeys.h"
#include "core/GameSetting.h"
#include "entity/ClipLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ReadParts.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetSceneSource.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/ConfigStore.h"
#include "platform/settings/Localization.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UIManager.h"
#include "ui/match/FormKeyControl.h"
#include "user/ComfortComponent.h"
#include "user/UserComponent.h"

namespace platform {
class Application;
}  // namespace platform

namespace arena {

class ComfortEffects;

// A collaborator that a later piece of the game builds. Until then the composition connects a stand-in that gives
// the flow the answer it had without it; start-up names each one as an error and the data check lists it.
struct UnbuiltPiece {
    // The slot as the code names it, e.g. "MatchManagers::HasLevelReward".
    const char* Slot;
    // What will fill it.
    const char* BuiltBy;
};

// The composition root: owns every framework component and game service of the process, builds them in
// dependency order, points GameEntry and the per-match calls of MatchManagers at them, and then checks that every
// required slot is connected. Everything that is optional or not built yet is declared here and nowhere else.
class GameComposition {
public:
    // soundDevice makes what the game is heard through; without one (headless, tests) it plays nothing.
    GameComposition(platform::Application& app, const ArenaOptions& options, SoundDeviceFactory soundDevice = {});
    ~GameComposition();
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // Builds and connects everything, then runs the start-up check. False when a required slot is not connected;
    // each one is logged by name and nothing may run.
    bool Compose();
    bool Composed() const { return m_Composed; }
    // The launch procedure's start-up data, reached as GameEntry::BuiltinData; given before Compose.
    void UseStartupData(const StartupContext& startup);

    // Every required slot that is not connected, by name ("GameEntry::AD"), in declaration order.
    std::vector<std::string> MissingSlots() const;
    // Every name the start-up check knows, required ones only.
    static std::vector<std::string> RequiredSlotNames();
    // The one list of what later pieces build; the piece that builds one removes its line.
    static const std::vector<UnbuiltPiece>& NotBuiltYet();
    // The collaborators that may be absent by design, with the reason.
    static const std::vector<UnbuiltPiece>& OptionalByDesign();

    // Takes down what Compose built, in the reverse order. Safe to call twice.
    void Shutdown();

    platform::DataTableManager& DataTables() { return m_DataTables; }
    platform::ConfigStore& Config() { return m_Config; }
    // The configuration values the start-up reads and checks once; game code reads them through GameEntry.
    ConfigValues& Tuning() { return m_Tuning; }
    platform::Localization& Localization() { return m_Localization; }
    platform::SettingsStore& Settings() { return *m_Settings; }
    platform::AssetLoader& Assets() { return m_Assets; }
    platform::SceneManager& Scenes() { return m_Scenes; }
    platform::PhysicsSceneSync& PhysicsSync() { return m_PhysicsSync; }
    platform::NavSystem& Nav() { return m_Nav; }
    platform::AnimationSystem& Animation() { return m_Animation; }
    platform::EntityManager& Entities() { return m_Entities; }
    platform::UIManager& UI() { return m_UI; }
    FormKeyControl& FormKeys() { return m_FormKeys; }
    platform::TweenManager& Tweens() { return m_Tweens; }
    UserComponent& User() { return m_User; }
    ComfortComponent& Comfort() { return *m_Comfort; }
    ComfortEffects& Effects() { return *m_ComfortEffects; }
    DebugKeyState& DebugKeys() { return m_DebugKeys; }
    platform::SoundManager& Sound() { return *m_Sound; }
    GameServices& Services() { return m_Services; }
    // The live language switch the settings page calls; the window listens to change its fonts.
    LanguageSwitch& Languages() { return m_Languages; }

private:
    void ConnectFramework();
    void BuildWorld();
    void StartServices();
    void ConnectGameManagers();
    void ConnectMatchCalls();
    void LeaveOut();
    void LoadHomeScene();
    void CreateSplashView();

    platform::Application& m_App;
    ArenaOptions m_Options;
    SoundDeviceFactory m_SoundDevice;
    bool m_Composed = false;
    bool m_ShutDown = false;

    platform::DataTableManager m_DataTables;
    platform::ConfigStore m_Config;
    ConfigValues m_Tuning;
    platform::Localization m_Localization;
    std::unique_ptr<platform::SettingsStore> m_Settings;

    // The world the game plays in. Declared after the settings and tables it reads, destroyed before them.
    platform::AssetLoader m_Assets;
    platform::AssetSceneSource m_SceneSource{m_Assets};
    platform::SceneManager m_Scenes;
    platform::PhysicsWorld m_Physics;
    platform::PhysicsSceneSync m_PhysicsSync{m_Physics, m_Scenes};
    platform::NavSystem m_Nav;
    platform::AnimationSystem m_Animation{ClipLibrary::Sets()};
    platform::ReadParts m_ReadNodes{ClipLibrary::ReadNodes()};
    platform::EntityManager m_Entities;
    platform::UIManager m_UI{m_Assets};
    FormKeyControl m_FormKeys{m_UI};
    LanguageSwitch m_Languages{m_Localization, m_UI, m_Options.AssetsDir};
    platform::TweenManager m_Tweens;
    UserComponent m_User;
    std::unique_ptr<ComfortComponent> m_Comfort;
    // Gone before the UI it reaches into.
    std::unique_ptr<ComfortEffects> m_ComfortEffects;
    std::unique_ptr<BuiltinDataComponent> m_BuiltinData;
    std::unique_ptr<GameSetting> m_GameSetting;
    DebugKeyState m_DebugKeys;
    std::unique_ptr<platform::SoundManager> m_Sound;
    // Shut down by hand after the world, whose entities and forms may still call them on the way out.
    GameServices m_Services;
};

}  // namespace arena
