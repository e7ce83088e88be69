#pragma once

namespace platform {
class DataTableManager;
class EventPool;
class SettingsStore;
class ConfigStore;
class Localization;
class Scheduler;
class EntityManager;
class SceneManager;
class UIManager;
class SoundManager;
class AssetLoader;
class BaseComponent;
class TweenManager;
class INavQuery;
class PhysicsSceneSync;
class Transform;
}  // namespace platform

namespace arena {

class UserComponent;
class ComfortComponent;
class HUDComponent;
class AdComponent;
class NativeComponent;
class BuiltinDataComponent;
class IGameFlow;
class IAdPacing;
class IAbSettings;
class IDebugKeys;
class IPlayerNames;
class IUIMask;
class IPlayerHud;
class ISkinProgress;
struct ConfigValues;

// The one registry through which game code reaches the framework's components and the game's own.
// The composition (src/app/launcher/GameComposition) owns the objects, points these at them and refuses to start
// while a required one is missing, so game code uses them without testing for null. A unit test points the ones
// its code uses at its own fakes. Reset clears every pointer.
class GameEntry {
public:
    // Framework components.
    inline static platform::DataTableManager* DataTable = nullptr;
    inline static platform::EventPool* Event = nullptr;
    inline static platform::SettingsStore* Setting = nullptr;
    inline static platform::ConfigStore* Config = nullptr;
    // The "DefaultConfig" values, read and checked once at start-up.
    inline static const ConfigValues* Tuning = nullptr;
    inline static platform::Localization* Localization = nullptr;
    inline static platform::Scheduler* Scheduler = nullptr;
    inline static platform::EntityManager* Entity = nullptr;
    inline static platform::SceneManager* Scene = nullptr;
    inline static platform::UIManager* UI = nullptr;
    inline static platform::SoundManager* Sound = nullptr;
    // Prefabs, scenes, UI layouts, sprites and sounds from the asset root.
    inline static platform::AssetLoader* Resource = nullptr;
    inline static platform::BaseComponent* Base = nullptr;
    inline static platform::TweenManager* Tween = nullptr;
    // Queries on the active level's navigation mesh (the application's NavSystem).
    inline static platform::INavQuery* Nav = nullptr;
    // Ray casts against the colliders of every loaded scene (taps on 3D objects).
    inline static platform::PhysicsSceneSync* Physics = nullptr;

    // The game's own components.
    inline static UserComponent* User = nullptr;
    // The player's comfort choices (stick, hand, motion, frame pacing, text size, palette, language).
    inline static ComfortComponent* Comfort = nullptr;
    inline static HUDComponent* HUD = nullptr;
    inline static AdComponent* AD = nullptr;
    inline static NativeComponent* Native = nullptr;
    // What the launch procedure knows before any table is loaded.
    inline static BuiltinDataComponent* BuiltinData = nullptr;
    inline static platform::Transform* HomePageTransform = nullptr;

    // Services of other modules that the core managers call.
    inline static IGameFlow* GameFlow = nullptr;
    inline static IAdPacing* AdPacing = nullptr;
    inline static IAbSettings* AbSettings = nullptr;
    inline static IDebugKeys* DebugKeys = nullptr;
    inline static IPlayerNames* PlayerNames = nullptr;
    inline static IUIMask* UIMask = nullptr;
    // The in-match HUD as the players use it (bars and off-screen arrows).
    inline static IPlayerHud* PlayerHud = nullptr;
    // The skin being earned by winning levels, shown on the success form.
    inline static ISkinProgress* SkinProgress = nullptr;

    static void Reset() {
        DataTable = nullptr;
        Event = nullptr;
        Setting = nullptr;
        Config = nullptr;
        Tuning = nullptr;
        Localization = nullptr;
        Scheduler = nullptr;
        Entity = nullptr;
        Scene = nullptr;
        UI = nullptr;
        Sound = nullptr;
        Resource = nullptr;
        Base = nullptr;
        Tween = nullptr;
        Nav = nullptr;
        Physics = nullptr;
        User = nullptr;
        Comfort = nullptr;
        HUD = nullptr;
        AD = nullptr;
        Native = nullptr;
        BuiltinData = nullptr;
        HomePageTransform = nullptr;
        GameFlow = nullptr;
        AdPacing = nullptr;
        AbSettings = nullptr;
        DebugKeys = nullptr;
        PlayerNames = nullptr;
        UIMask = nullptr;
        PlayerHud = nullptr;
        SkinProgress = nullptr;
    }
};

}  // namespace arena
