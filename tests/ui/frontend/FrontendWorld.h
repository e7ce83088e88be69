/*
 * Builds a small headless game for the frontend tests: a temporary asset folder, the framework
 * managers, and the global GameEntry registry pointing at them. The constructor writes the
 * layouts, loads the tables and fills the registry; Frame and Run then drive the managers in a
 * fixed order, and the destructor clears the registry before the parts go. The registry is static,
 * so only one FrontendWorld may exist at a time. CenterOf and Child help tests to reach objects
 * inside a form.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/DRNameColor.h"
#include "data/DRSound.h"
#include "data/DRUIForm.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/assets/AssetLoader.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/event/EventPool.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/Localization.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualJoystick.h"
#include "ui/frontend/FrontendComponents.h"
#include "ui/frontend/UGuiForm.h"
#include "user/UserComponent.h"

namespace frontendtest {

// A plain game form for the form-manager tests.
class TestForm : public arena::UGuiForm {
public:
    // Counts how often the form was set up, which tells a reused instance from a newly created
    // one.
    int Inits = 0;
    void OnInit(const std::any& userData) override {
        // The base class must run too, since it does the real set-up of a form.
        UGuiForm::OnInit(userData);
        ++Inits;
    }
};

// Scenes that load from nothing, so the scene manager fires its load events.
class EmptySceneSource : public platform::SceneSource {
public:
    // Reports success for a scene of any name and builds nothing in it.
    bool Prepare(const std::string&, std::string&) override { return true; }
    bool Build(const std::string&, platform::Scene&, std::string&) override { return true; }
};

// Gives an empty string when the file cannot be opened, so a wrong path shows up later as a table
// without content.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game's registry filled with headless framework parts, a copy of the game's UI assets plus test layouts.
class FrontendWorld {
public:
    // The process id in the folder name keeps test programs that run side by side out of each
    // other's files.
    FrontendWorld()
        : m_Root(std::filesystem::temp_directory_path() / ("arena_frontend_" + std::to_string(::getpid()))),
          settings(m_Root / "data") {
        namespace fs = std::filesystem;
        const fs::path assets = fs::path(ARENA_SOURCE_DIR) / "assets";
        // Clears what an earlier process with the same id may have left behind. The copies let a
        // test layout sit next to the game's own without touching the source folder.
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "assets");
        fs::copy(assets / "UI", m_Root / "assets" / "UI", fs::copy_options::recursive);
        fs::copy(assets / "Sprites", m_Root / "assets" / "Sprites", fs::copy_options::recursive);
        // One layout serves three forms, with % standing for the form's name. It contains a text
        // with a known key, one without, an inactive one, a nested canvas and a button, each used
        // by a form-manager test.
        const std::string form = R"({ "name": "%", "root": { "name": "%",
            "components": [ { "type": "TestForm" }, { "type": "Image" } ],
            "children": [
              { "name": "Title", "components": [ { "type": "Text", "text": "Home.Battle" } ] },
              { "name": "Plain", "components": [ { "type": "Text", "text": "No such key" } ] },
              { "name": "Hidden", "active": false, "components": [ { "type": "Text", "text": "Home.Shop" } ] },
              { "name": "Popup", "components": [ { "type": "Canvas", "overrideSorting": true, "sortingOrder": 5 } ] },
              { "name": "OkBtn", "rect": { "sizeDelta": [300, 120] },
                "components": [ { "type": "Image" }, { "type": "CommonButton" } ] }
            ] } })";
        for (const char* name : {"TestHome", "TestShop", "TestPopup"}) {
            std::string text = form;
            // Replaces one % per pass and stops when none is left; a name that itself contained %
            // would keep it running forever.
            for (std::size_t at; (at = text.find('%')) != std::string::npos;) {
                text.replace(at, 1, name);
            }
            // The temporary stream is closed at the end of the statement, so the file is complete
            // before the loader is created.
            std::ofstream(m_Root / "assets" / "UI" / (std::string(name) + ".json")) << text;
        }

        loader = std::make_unique<platform::AssetLoader>(platform::AssetRoot(m_Root / "assets"));
        ui = std::make_unique<platform::UIManager>(*loader);
        // The component types must be known to the loader before a form that uses them is opened.
        arena::RegisterFrontendUIComponents(loader->UIComponents());
        loader->UIComponents().Register<TestForm>("TestForm");
        std::vector<std::string> spriteErrors;
        ui->Sprites().LoadFolder(loader->Root(), spriteErrors);
        ui->AddUIGroup("Default", 0);

        // Columns are separated by tabs, with an empty first cell in each data row. Allow permits
        // several instances and Pause stops the forms underneath: only the popup has the first,
        // only the shop the second.
        tables.LoadDataTableFromText<arena::DRUIForm>("UIForm",
                                                      "#\tId\tComment\tAssetName\tUIGroupName\tAllow\tPause\n"
                                                      "\t100\thome\tTestHome\tDefault\tfalse\tfalse\n"
                                                      "\t105\tload\tLoadForm\tDefault\tfalse\tfalse\n"
                                                      "\t109\tshop\tTestShop\tDefault\tfalse\ttrue\n"
                                                      "\t110\tpopup\tTestPopup\tDefault\ttrue\tfalse\n");
        tables.LoadDataTableFromText<arena::DRNameColor>("NameColor",
                                                         ReadFile(assets / "DataTables" / "NameColor.txt"));
        tables.LoadDataTableFromText<arena::DRSound>("Sound", ReadFile(assets / "DataTables" / "Sound.txt"));
        localization.AddRawString("Home.Battle", "Battle");
        localization.AddRawString("Home.Shop", "Shop");
        localization.AddRawString("Map.AvailableAtLevel", "Opens after level {0}");
        sound.AddSoundGroup("UISound");
        scenes.SetSceneSource(&sceneSource);

        // Drops pointers left from a world before this one. The registry holds plain pointers,
        // while this class keeps the ownership.
        arena::GameEntry::Reset();
        arena::GameEntry::UI = ui.get();
        arena::GameEntry::DataTable = &tables;
        arena::GameEntry::Localization = &localization;
        arena::GameEntry::Event = &events;
        arena::GameEntry::Tween = &tweens;
        arena::GameEntry::Scene = &scenes;
        arena::GameEntry::Entity = &entities;
        arena::GameEntry::Sound = &sound;
        arena::GameEntry::Setting = &settings;
        arena::GameEntry::Scheduler = &scheduler;
        // Created once the registry holds the other parts, and entered into it last.
        user = std::make_unique<arena::UserComponent>();
        arena::GameEntry::User = user.get();
    }

    ~FrontendWorld() {
        // The registry is cleared first, so nothing can reach a part through it while the parts
        // are being destroyed. The joystick listeners are static as well and would outlive this
        // world.
        arena::GameEntry::Reset();
        platform::VirtualJoystick::ResetListeners();
        // Destroyed by hand because, in member order, the forms would go only after the tweens,
        // events and scenes declared below them.
        ui.reset();
        std::filesystem::remove_all(m_Root);
    }

    // Events are delivered before the interface updates and tweens move last, so a fade started
    // during an update takes its first step in the same frame. Scaled and unscaled time are the
    // same here.
    void Frame(float dt = 1.0f / 60.0f) {
        scheduler.Update(dt, dt);
        events.Update();
        scenes.Update(dt, dt);
        ui->Update(dt, dt);
        tweens.Update(dt, dt);
    }
    void Run(float seconds) {
        // Rounds to whole frames at 60 per second: 0.35 s gives 21 frames and 0.15 s gives 9.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }

private:
    // Must stay the first member: members are initialised in declaration order, and settings takes
    // its folder from this path.
    std::filesystem::path m_Root;

public:
    // Declared before ui, which keeps a reference to it and therefore has to be destroyed first.
    std::unique_ptr<platform::AssetLoader> loader;
    std::unique_ptr<platform::UIManager> ui;
    platform::DataTableManager tables;
    platform::Localization localization;
    platform::EventPool events;
    platform::TweenManager tweens;
    platform::SceneManager scenes;
    platform::EntityManager entities;
    platform::SoundManager sound;
    platform::SettingsStore settings;
    platform::Scheduler scheduler;
    EmptySceneSource sceneSource;
    std::unique_ptr<arena::UserComponent> user;
};

inline glm::vec2 CenterOf(const platform::GameObject& object) {
    return object.GetComponent<platform::RectTransform>()->WorldRect().Center();
}

// Throws for a missing name, so callers can use the reference unchecked and a changed layout fails
// with the name in the message.
inline platform::GameObject& Child(platform::GameObject& root, const char* name) {
    platform::Transform* found = root.GetTransform().Find(name);
    if (found == nullptr) {
        throw std::runtime_error(std::string("no child ") + name);
    }
    return found->GetGameObject();
}

}  // namespace frontendtest
