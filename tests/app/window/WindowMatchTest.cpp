#include <gtest/gtest.h>

#include <SDL.h>

#include <glm/gtc/quaternion.hpp>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "SdlEvents.h"
#include "TestDisplay.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "app/launcher/ArenaApp.h"
#include "app/window/WindowMatchStarter.h"
#include "app/window/WindowSoundDevice.h"
#include "core/game/Game.h"
#include "entity/MatManager.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/app/FrameClock.h"
#include "platform/device/SdlInputSource.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/UIOverlay.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/frontend/SuccessForm.h"
#include "ui/frontend/TurntableUI.h"
#include "ui/frontend/UIExtension.h"
#include "ui/match/GoldItem.h"
#include "ui/match/HPBarItem.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/NamePlateLayout.h"

namespace {

using namespace arena;
using rendertest::PushMouse;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// A six-camp arena, so every camp colour is on screen somewhere.
constexpr int kSixCampLevel = 11;

// The real program in a window: the level match is pressed into, the match runs with the fixed frame step.
class WindowMatch {
public:
    bool Open() {
        window = rendertest::TestDisplay::OpenWindow(kWidth, kHeight);
        if (window == nullptr) {
            return false;
        }
        dataDir = std::filesystem::temp_directory_path() / ("arena-window-match-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
        options.Windowed = true;
        options.SeedGiven = true;
        options.Seed = 7;
        options.DataDir = dataDir.string();
        options.Level = kSixCampLevel;
        app = std::make_unique<ArenaApp>(options, out, CreateWindowSoundDevice);
        WindowMatchStarter::ForceMatch(options);
        starter = std::make_unique<WindowMatchStarter>(options, app->UI());
        app->App().AddUpdate(platform::UpdateStage::Framework, "WindowMatchStarter",
                             [this](float elapse, float) { starter->Update(elapse); });
        renderer = std::make_unique<platform::GlesRenderer>(*window, app->Scenes());
        renderer->AddScene(app->Entities().InstanceScene());
        ui = std::make_unique<platform::UIOverlay>(
            [this] { return std::vector<platform::GameObject*>{&app->UI().Root()}; }, ArenaApp::DefaultAssetsDir());
        renderer->AddOverlayPass([this](const glm::ivec2& size) { return ui->Draw(size); });
        input = std::make_unique<platform::SdlInputSource>(*window);
        input->Router().SetPointerRouter(&app->UI().Router());
        app->UI().SetScreenSize(glm::vec2(window->DrawableSize()));
        app->App().SetRenderer(renderer.get());
        app->App().SetInput(input.get());
        app->App().SetClock(std::make_unique<platform::FixedFrameClock>(app->App().Options().FixedFrameSeconds));
        if (!app->RunStartup()) {
            return false;
        }
        // Into the match, then a few seconds of play so towers and players have their bars.
        for (int frame = 0; frame < 60 * 60 && Game::Instance().GetState() != GameState::Start; ++frame) {
            app->App().RunFrame();
        }
        if (Game::Instance().GetState() != GameState::Start) {
            return false;
        }
        app->App().RunFor(2.0);
        return true;
    }

    // Takes things down against the order of Open. The app is first given null for the renderer
    // and input it was handed as raw pointers, then the objects built on the app go before it, and
    // the window goes last because the renderer and input were made from it. It also works after a
    // partial Open, since resetting an empty pointer does nothing.
    void Close() {
        if (app != nullptr) {
            app->App().SetRenderer(nullptr);
            app->App().SetInput(nullptr);
        }
        input.reset();
        ui.reset();
        renderer.reset();
        starter.reset();
        app.reset();
        window.reset();
        std::filesystem::remove_all(dataDir);
    }

    // Dereferences the camera without a test, so a scene with a main camera must be loaded.
    platform::Camera& MainCamera() const { return *platform::Camera::Main(app->Scenes()); }

    // Draws without running a game frame, so two calls in a row show the same moment of the match.
    platform::ImageBuffer Frame() {
        renderer->DrawFrame();
        return renderer->ReadPixels();
    }

    std::unique_ptr<platform::SdlWindow> window;
    std::filesystem::path dataDir;
    ArenaOptions options;
    std::ostringstream out;
    std::unique_ptr<ArenaApp> app;
    std::unique_ptr<WindowMatchStarter> starter;
    std::unique_ptr<platform::GlesRenderer> renderer;
    std::unique_ptr<platform::UIOverlay> ui;
    std::unique_ptr<platform::SdlInputSource> input;
};

class WindowMatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!rendertest::TestDisplay::Available()) {
            return;
        }
        match = new WindowMatch();
        // A failed start is only recorded here as a null `match`; SetUp then turns that into a
        // failure of each test.
        if (!match->Open()) {
            match->Close();
            delete match;
            match = nullptr;
        }
    }
    static void TearDownTestSuite() {
        if (match != nullptr) {
            match->Close();
            delete match;
            match = nullptr;
        }
    }
    void SetUp() override {
        // The display is asked about first, because `match` is null in that case as well and the
        // test should be skipped, not failed.
        if (!rendertest::TestDisplay::Available()) {
            GTEST_SKIP() << "no display: " << rendertest::TestDisplay::Reason();
        }
        ASSERT_NE(match, nullptr) << "the windowed level match did not start";
    }

    // Static because the test framework makes a new fixture object for each test, while the match
    // has to outlive them.
    static WindowMatch* match;
};

WindowMatch* WindowMatchTest::match = nullptr;

// The camp whose colour explains the pixel as lit: pixel = k * colour + a (a grey lift from the ambient light,
// never negative), with the smallest residual. Public when no camp fits.
CampType NearestCamp(const glm::u8vec4& pixel) {
    const glm::vec3 p = glm::vec3(pixel);
    CampType best = CampType::Public;
    // The starting value is also the cutoff: a colour that misses the pixel by 14 levels or more
    // is never taken.
    float bestResidual = 14.0f;  // [Units: 0..255 levels]
    for (const StructData& entry : MatManager::DefaultCampColors(false)) {
        const glm::vec3 c = glm::vec3(entry.value) * 255.0f;
        // Least squares of p = k c + a (1, 1, 1).
        const float n = 3.0f;
        // These sums are the terms of the two equations for k and a. For c = (200, 50, 50) and p =
        // (110, 35, 35): sc = 300, scc = 45000, sp = 180, scp = 25500, det = 45000, which gives k
        // = 0.5 and a = 10 with no residual.
        const float sc = c.x + c.y + c.z;
        const float scc = glm::dot(c, c);
        const float sp = p.x + p.y + p.z;
        const float scp = glm::dot(c, p);
        const float det = n * scc - sc * sc;
        // The determinant is zero for a colour with three equal channels, where scaling and grey
        // lift cannot be told apart, and the division below would fail.
        if (std::abs(det) < 1e-3f) {
            continue;
        }
        const float k = (n * scp - sc * sp) / det;
        const float a = (sp - k * sc) / n;
        // A grey pixel fits any colour perfectly with k = 0 and the grey level as a, so a minimum
        // share of the colour is demanded. The lift may come out slightly negative, down to -8.
        if (k <= 0.2f || a < -8.0f) {
            continue;
        }
        const float residual = glm::length(p - (k * c + glm::vec3(a)));
        if (residual < bestResidual) {
            bestResidual = residual;
            best = entry.key;
        }
    }
    return best;
}

// Screen pixel (top-left origin, as the buffer is read) of a world point.
bool ToPixel(const platform::Camera& camera, const glm::vec3& world, int& x, int& y) {
    const glm::vec3 s = camera.WorldToScreenPoint(world);
    x = static_cast<int>(std::lround(s.x));
    // Screen y counts from the bottom and buffer rows from the top: y = 0 becomes row 959 and y =
    // 959 becomes row 0.
    y = kHeight - 1 - static_cast<int>(std::lround(s.y));
    // Points behind the camera can still land inside the picture, hence the test of z. Both x and
    // y are written even when the result is false.
    return s.z > 0.0f && x >= 0 && x < kWidth && y >= 0 && y < kHeight;
}

TEST_F(WindowMatchTest, APlayerOfEachCampShowsItsCampColour) {
    platform::Camera& camera = match->MainCamera();
    platform::Transform& rig = camera.GetTransform();
    // The camera is shared with the other tests, so its pose is kept and put back after the last
    // player.
    const glm::vec3 keptPosition = rig.Position();
    const glm::quat keptRotation = rig.Rotation();
    std::set<CampType> camps;
    for (PlayerEntity* player : PlayerManager::Instance().GetAllPlayers()) {
        SCOPED_TRACE(static_cast<int>(player->GetCampType()));
        // Look at each player in turn from above and behind, as the follow camera looks at the local one.
        const glm::vec3 body = player->CachedTransform().Position() + glm::vec3(0.0f, 0.6f, 0.0f);
        // Seven units up and seven back along z give a view down at 45 degrees.
        const glm::vec3 eye = body + glm::vec3(0.0f, 7.0f, -7.0f);
        rig.SetPosition(eye);
        rig.SetRotation(glm::quatLookAtLH(glm::normalize(body - eye), glm::vec3(0.0f, 1.0f, 0.0f)));
        const platform::ImageBuffer image = match->Frame();
        // The same view without the player's own meshes: what changes is the player, not the camp-coloured site
        // it may stand on.
        std::vector<platform::MeshRenderer*> meshes =
            player->CachedTransform().GetGameObject().GetComponentsInChildren<platform::MeshRenderer>();
        // Only the meshes are switched off and no game frame runs in between, so the two images
        // differ by the player alone.
        for (platform::MeshRenderer* mesh : meshes) {
            mesh->SetEnabled(false);
        }
        const platform::ImageBuffer without = match->Frame();
        for (platform::MeshRenderer* mesh : meshes) {
            mesh->SetEnabled(true);
        }
        int x = 0;
        int y = 0;
        ASSERT_TRUE(ToPixel(camera, body, x, y));
        int bodyPixels = 0;
        for (int py = std::max(0, y - 80); py < std::min(kHeight, y + 80); ++py) {
            for (int px = std::max(0, x - 60); px < std::min(kWidth, x + 60); ++px) {
                // A pixel must both change with the player and fit its camp. The cheap comparison
                // comes first, so the colour fit runs for changed pixels only.
                if (image.At(px, py) != without.At(px, py) && NearestCamp(image.At(px, py)) == player->GetCampType()) {
                    ++bodyPixels;
                }
            }
        }
        // The searched area has at most 120 x 160 = 19200 pixels, so 50 are enough even for a
        // player that is partly covered.
        const bool found = bodyPixels >= 50;
        EXPECT_TRUE(found) << "only " << bodyPixels << " pixels of the camp colour on the player at (" << x << ", " << y
                           << ")";
        camps.insert(player->GetCampType());
    }
    rig.SetPosition(keptPosition);
    rig.SetRotation(keptRotation);
    // A set counts two players of one camp once, so six means that each camp of the level had a
    // player.
    EXPECT_EQ(camps.size(), 6u);
}

TEST_F(WindowMatchTest, AHudBarAppearsAboveATowerAtTheProjectedPlace) {
    HUDComponent* hud = GameEntry::HUD;
    ASSERT_NE(hud, nullptr);
    const platform::ImageBuffer image = match->Frame();
    const platform::Camera& camera = match->MainCamera();
    int checked = 0;
    for (HUDItem* item : hud->GetGroup(HUDGroupType::Hpbar)->m_Manager.ActiveItems()) {
        auto* bar = dynamic_cast<HPBarItem*>(item);
        ASSERT_NE(bar, nullptr);
        int x = 0;
        int y = 0;
        if (bar->Followed() == nullptr || !ToPixel(camera, bar->Followed()->Position(), x, y)) {
            continue;
        }
        // The item is centred on the projected point.
        const platform::UIRect rect = bar->Rect()->WorldRect();
        EXPECT_NEAR(rect.Center().x, camera.WorldToScreenPoint(bar->Followed()->Position()).x, 2.0f);
        EXPECT_NEAR(rect.Center().y, camera.WorldToScreenPoint(bar->Followed()->Position()).y, 2.0f);
        // The bar's dark track is drawn there, and the badge beside it in the tower's camp colour.
        const platform::UIRect track =
            bar->TowerUINode->GetGameObject().GetComponent<platform::RectTransform>()->WorldRect();
        const glm::u8vec4 trackPixel =
            image.At(static_cast<int>(track.Max.x) - 3, kHeight - 1 - static_cast<int>(track.Center().y));
        EXPECT_LT(trackPixel.r + trackPixel.g + trackPixel.b, 3 * 90) << "no dark bar track at the tower";
        const platform::UIRect badge =
            bar->TowerColor->GetGameObject().GetComponent<platform::RectTransform>()->WorldRect();
        // A tower by the frame's edge can have its badge beyond it: nothing of it is drawn to look at.
        if (badge.Center().x < 0.0f || badge.Center().x >= kWidth || badge.Center().y < 0.0f ||
            badge.Center().y >= kHeight) {
            continue;
        }
        const glm::u8vec4 badgePixel =
            image.At(static_cast<int>(badge.Center().x), kHeight - 1 - static_cast<int>(badge.Center().y));
        EXPECT_NE(NearestCamp(badgePixel), CampType::Public) << "the badge shows no camp colour";
        ++checked;
    }
    EXPECT_GE(checked, 1) << "no tower bar on screen";
}

// ARENA_LOOK_DIR to also write the frames these tests judge as PNGs there (the docs' pictures).
void KeepLook(const platform::ImageBuffer& image, const char* name) {
    if (const char* dir = std::getenv("ARENA_LOOK_DIR")) {
        EXPECT_TRUE(image.WritePng((std::filesystem::path(dir) / name).string()));
    }
}

TEST_F(WindowMatchTest, EachNameOnScreenSitsOnAPlateThatSetsItOff) {
    HUDComponent* hud = GameEntry::HUD;
    ASSERT_NE(hud, nullptr);
    const platform::ImageBuffer image = match->Frame();
    KeepLook(image, "names-window.png");
    int checked = 0;
    for (HUDItem* item : hud->GetGroup(HUDGroupType::Gold)->m_Manager.ActiveItems()) {
        auto* bar = dynamic_cast<GoldItem*>(item);
        ASSERT_NE(bar, nullptr);
        platform::Transform* plate = bar->GetTransform().Find("NamePlate");
        ASSERT_NE(plate, nullptr);
        const platform::UIRect rect = plate->GetGameObject().GetComponent<platform::RectTransform>()->WorldRect();
        if (rect.Min.x < 0.0f || rect.Max.x > kWidth || rect.Min.y < 0.0f || rect.Max.y > kHeight ||
            bar->GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha <= 0.0f) {
            continue;
        }
        // Just inside the plate's rounded left end, where no letter is drawn: whatever the ground, the plate as
        // drawn there sets the name's colour off.
        const int x = static_cast<int>(rect.Min.x + rect.Size().y * 0.4f);
        const int y = kHeight - 1 - static_cast<int>(rect.Center().y);
        const glm::vec4 drawn = glm::vec4(image.At(x, y)) / 255.0f;
        EXPECT_GE(NamePlateLayout::Contrast(drawn, bar->NameText()->Color), 3.0f) << bar->NameText()->GetText();
        ++checked;
    }
    EXPECT_GE(checked, 1) << "no name on screen";
}

TEST_F(WindowMatchTest, AHitTintsTheScreenRedAndLowHealthDrawsRedEdges) {
    PlayerEntity* player = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    ASSERT_NE(player, nullptr);
    const int full = player->Data->Hp;
    const platform::ImageBuffer calm = match->Frame();
    // A point of the arena between the middle and the left edge.
    const int px = kWidth / 4;
    const int py = kHeight / 2;

    player->ChangeHp(-1);
    match->app->App().RunFrame();
    const platform::ImageBuffer hit = match->Frame();
    KeepLook(hit, "hit-flash-window.png");
    const glm::ivec3 before(calm.At(px, py));
    const glm::ivec3 after(hit.At(px, py));
    EXPECT_GT(after.r - after.g, before.r - before.g + 30) << "no red flash over the arena";

    player->ChangeHp(-(player->GetHp() - 2));
    match->app->App().RunFor(0.5);
    const platform::ImageBuffer low = match->Frame();
    KeepLook(low, "low-health-window.png");
    const glm::u8vec4 edge = low.At(2, kHeight / 2);
    EXPECT_GT(edge.r, edge.g + 60) << "no red edge at low health";

    player->ChangeHp(full);
    match->app->App().RunFor(0.5);
}

TEST_F(WindowMatchTest, ADragOnTheStickMovesTheLocalPlayerThatWay) {
    PlayerEntity* player = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    ASSERT_NE(player, nullptr);
    struct Case {
        const char* name;
        glm::ivec2 drag;      // window points, y down
        glm::vec2 worldAxis;  // expected motion on the ground (x, z)
    };
    for (const Case& c : {Case{"right", {160, 0}, {1.0f, 0.0f}}, Case{"up", {0, -160}, {0.0f, 1.0f}},
                          Case{"left", {-160, 0}, {-1.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        const glm::vec3 before = player->CachedTransform().Position();
        const glm::ivec2 start(kWidth / 2, kHeight * 2 / 3);
        PushMouse(SDL_MOUSEBUTTONDOWN, start.x, start.y);
        match->app->App().RunFrame();
        for (int step = 1; step <= 8; ++step) {
            // The product is formed before the division, so a drag of 160 passes through 20, 40
            // and so on up to 160, with one frame for each step.
            const glm::ivec2 at = start + c.drag * step / 8;
            PushMouse(SDL_MOUSEMOTION, at.x, at.y);
            match->app->App().RunFrame();
        }
        // The button stays down for this second of game time, which gives the player time to cover
        // a measurable distance.
        match->app->App().RunFor(1.0);
        PushMouse(SDL_MOUSEBUTTONUP, start.x + c.drag.x, start.y + c.drag.y);
        match->app->App().RunFrame();
        const glm::vec3 after = player->CachedTransform().Position();
        const glm::vec2 moved(after.x - before.x, after.z - before.z);
        EXPECT_GT(glm::dot(moved, c.worldAxis), 1.0f) << "moved (" << moved.x << ", " << moved.y << ")";
        // The vector (y, -x) stands at a right angle to the wanted axis, so sideways drift must
        // stay under half the path, which is a heading within 30 degrees.
        EXPECT_LT(std::abs(glm::dot(moved, glm::vec2(c.worldAxis.y, -c.worldAxis.x))), 0.5f * glm::length(moved));
    }
}

// Ground motion of the local player over what it did during `run`.
template <typename Run>
glm::vec2 MotionDuring(PlayerEntity& player, Run run) {
    const glm::vec3 before = player.CachedTransform().Position();
    run();
    const glm::vec3 after = player.CachedTransform().Position();
    return {after.x - before.x, after.z - before.z};
}

TEST_F(WindowMatchTest, AHeldKeyWalksThePlayerFromItsFirstFrameAndReleaseStopsIt) {
    PlayerEntity* player = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    ASSERT_NE(player, nullptr);
    ArenaApp& app = *match->app;
    struct Case {
        const char* name;
        std::vector<SDL_Keycode> keys;
        glm::vec2 worldAxis;  // expected motion on the ground (x, z)
    };
    const glm::vec2 diagonal = glm::normalize(glm::vec2(1.0f, 1.0f));
    for (const Case& c :
         {Case{"right arrow", {SDLK_RIGHT}, {1.0f, 0.0f}}, Case{"W", {SDLK_w}, {0.0f, 1.0f}},
          Case{"left arrow", {SDLK_LEFT}, {-1.0f, 0.0f}}, Case{"D and W together", {SDLK_d, SDLK_w}, diagonal}}) {
        SCOPED_TRACE(c.name);
        // Walking the key's way within five simulation steps of it going down: no drag threshold to cross first, no
        // change of direction needed. (The agent may spend one of them on its last way while it turns.)
        const glm::vec2 first = MotionDuring(*player, [&] {
            for (SDL_Keycode key : c.keys) {
                rendertest::PushKey(key, true);
            }
            app.App().RunFor(5.0 / 60.0);
        });
        EXPECT_GT(glm::dot(first, c.worldAxis), 0.05f) << "first steps (" << first.x << ", " << first.y << ")";
        const glm::vec2 held = MotionDuring(*player, [&] {
            for (int repeat = 0; repeat < 6; ++repeat) {
                // A held key repeats; the walk goes on through the repeats.
                for (SDL_Keycode key : c.keys) {
                    rendertest::PushKey(key, true, KMOD_NONE, true);
                }
                app.App().RunFor(1.0 / 6.0);
            }
        });
        EXPECT_GT(glm::dot(held, c.worldAxis), 1.0f) << "held moved (" << held.x << ", " << held.y << ")";
        EXPECT_LT(std::abs(glm::dot(held, glm::vec2(c.worldAxis.y, -c.worldAxis.x))), 0.5f * glm::length(held));
        for (SDL_Keycode key : c.keys) {
            rendertest::PushKey(key, false);
        }
        app.App().RunFor(0.3);  // the stop itself
        const glm::vec2 after = MotionDuring(*player, [&] { app.App().RunFor(0.5); });
        EXPECT_LT(glm::length(after), 0.05f) << "still walking after the release";
    }
}

TEST_F(WindowMatchTest, AGamepadsLeftStickWalksThePlayerThatWay) {
    PlayerEntity* player = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    ASSERT_NE(player, nullptr);
    ArenaApp& app = *match->app;
    // A virtual pad SDL presents as a game controller: the input source opens it on its device event and reads its
    // axes exactly as a plugged-in one.
    // Xvfb has no window manager to give the window focus, and SDL drops a pad's input to an unfocused window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        GTEST_SKIP() << "no virtual gamepad: " << SDL_GetError();
    }
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index)) << "the virtual pad is not seen as a game controller";
    app.App().RunFor(0.2);  // the device event reaches the input source
    struct Case {
        const char* name;
        Sint16 x;
        Sint16 y;             // SDL's axes: y grows downwards
        glm::vec2 worldAxis;  // expected motion on the ground (x, z)
    };
    for (const Case& c : {Case{"right", 32767, 0, {1.0f, 0.0f}}, Case{"up", 0, -32768, {0.0f, 1.0f}},
                          Case{"left", -32768, 0, {-1.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        const glm::vec2 held = MotionDuring(*player, [&] {
            SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.x);
            SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.y);
            app.App().RunFor(1.0);
        });
        EXPECT_GT(glm::dot(held, c.worldAxis), 1.0f) << "moved (" << held.x << ", " << held.y << ")";
        EXPECT_LT(std::abs(glm::dot(held, glm::vec2(c.worldAxis.y, -c.worldAxis.x))), 0.5f * glm::length(held));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
        app.App().RunFor(0.3);
        const glm::vec2 after = MotionDuring(*player, [&] { app.App().RunFor(0.5); });
        EXPECT_LT(glm::length(after), 0.05f) << "still walking with the stick let go";
    }
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    app.App().RunFor(0.1);
}

// Ends the shared match: keep it last in the file.
TEST_F(WindowMatchTest, TheSuccessFormDrawsItsMultiplierBandsInTheirColoursUnderThePointer) {
    ArenaApp& app = *match->app;
    Game::Instance().FinishGame(GameFinish::Success);
    SuccessForm* form = nullptr;
    for (int frame = 0; frame < 60 * 20 && form == nullptr; ++frame) {
        app.App().RunFrame();
        if (UIExtension::HasUIForm(app.UI(), UIFormId::SuccessForm)) {
            form = dynamic_cast<SuccessForm*>(UIExtension::GetUIForm(app.UI(), UIFormId::SuccessForm));
        }
    }
    ASSERT_NE(form, nullptr) << "the success form opens";
    ASSERT_NE(form->Turntable(), nullptr);
    form->Turntable()->StopTurntable();
    form->Turntable()->SetCurValue(239.0f);
    app.App().RunFor(0.5);  // past the fade-in
    const platform::ImageBuffer image = match->Frame();

    auto centreOf = [&](const char* name, int& x, int& y) {
        platform::Transform* node = form->GetTransform().Find(name);
        const auto* rect = node != nullptr ? node->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
        if (rect == nullptr) {
            return false;
        }
        const glm::vec2 c = rect->WorldRect().Center();
        x = static_cast<int>(std::lround(c.x));
        y = kHeight - 1 - static_cast<int>(std::lround(c.y));
        return true;
    };
    struct Band {
        const char* Node;
        glm::u8vec4 Colour;
    };
    // The sprite recipes' colours: the x5 core and band, x4, x3 and x2, from the centre outwards.
    const Band bands[] = {{"Band5Core", {0xff, 0x4d, 0x6d, 255}},
                          {"Band17Left", {0xe6, 0x39, 0x46, 255}},
                          {"Band35Left", {0xf7, 0x7f, 0x00, 255}},
                          {"Band103Left", {0xfc, 0xbf, 0x49, 255}},
                          {"Band172Left", {0x4c, 0xc9, 0xf0, 255}}};
    for (const Band& band : bands) {
        int x = 0;
        int y = 0;
        ASSERT_TRUE(centreOf(band.Node, x, y)) << band.Node;
        const glm::ivec4 got(image.At(x, y));
        const glm::ivec4 want(band.Colour);
        EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 6)
            << band.Node << " at " << x << "," << y << " is " << got.r << "," << got.g << "," << got.b;
    }
    // The pointer stands at the right end, white over the x2 band there.
    int x = 0;
    int y = 0;
    ASSERT_TRUE(centreOf("Needle", x, y));
    const glm::u8vec4 needle = image.At(x, y);
    EXPECT_GT(std::min({needle.r, needle.g, needle.b}), 240) << x << "," << y;
}

}  // namespace
