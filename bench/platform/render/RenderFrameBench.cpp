/*
 * Times the drawing of a match-like scene: whole frames through the GLES renderer, with and
 * without a UI on top, and the building of the draw list alone. FillArena and FillMatchUI create
 * the content; Fixture owns the window, scenes, renderer and overlay and takes them down in a
 * fixed order. Open must succeed before AddUI or a draw, because it creates the renderer. The draw
 * list benchmark needs no window and fills a scene manager of its own.
 */
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/device/SdlWindow.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/UIOverlay.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextScale.h"

using namespace platform;

namespace {

// A match-sized scene: ground, 300 food bricks, 60 tower pieces, 40 players' bodies with their blob shadows.
void FillArena(Scene& scene) {
    // Creates a root object with one mesh and one colour, and returns it so that the caller can
    // hang children under it.
    auto add = [&scene](const char* name, MeshPrimitive primitive, glm::vec3 position, glm::vec3 size,
                        glm::vec4 color) -> GameObject& {
        GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.Primitive = primitive;
        mesh.Size = size;
        mesh.Materials = {color};
        return object;
    };
    add("Ground", MeshPrimitive::Plane, {0, 0, 0}, {80, 1, 80}, {0.36f, 0.64f, 0.29f, 1});
    for (int i = 0; i < 300; ++i) {
        // The bricks lie in 20 columns and 15 rows, 1.2 apart: i = 45 is column 5, row 2, so x = 6
        // - 12 = -6 and z = 2.4 - 9 = -6.6.
        const float x = static_cast<float>(i % 20) * 1.2f - 12.0f;
        const float z = static_cast<float>(i / 20) * 1.2f - 9.0f;
        add("Brick", MeshPrimitive::Box, {x, 0.25f, z}, {0.9f, 0.45f, 0.6f}, {0.23f, 0.48f, 1.0f, 1});
    }
    for (int i = 0; i < 60; ++i) {
        const float x = static_cast<float>(i % 6) * 4.0f - 10.0f;
        const float z = static_cast<float>(i / 6) * 0.8f + 10.0f;
        add("TowerPart", MeshPrimitive::Cylinder, {x, 1.0f, z}, {1.5f, 2.0f, 1.5f}, {0.8f, 0.7f, 0.5f, 1});
    }
    // Each player has three mesh renderers: body, head and shadow. The 20 players add 60 to the
    // ground, 300 bricks and 60 tower pieces, 421 in all.
    for (int i = 0; i < 20; ++i) {
        const float x = static_cast<float>(i % 5) * 3.0f - 6.0f;
        const float z = static_cast<float>(i / 5) * 3.0f - 14.0f;
        GameObject& body = add("Player", MeshPrimitive::Capsule, {x, 0.9f, z}, {1, 1.8f, 1}, {1, 0.3f, 0.3f, 1});
        GameObject& head = body.CreateChild("Head");
        head.GetTransform().SetLocalPosition({0, 1.1f, 0});
        auto& headMesh = head.AddComponent<MeshRenderer>();
        headMesh.Primitive = MeshPrimitive::Sphere;
        headMesh.Size = glm::vec3(0.7f);
        GameObject& shadow = body.CreateChild("Shadow");
        // The body's centre is at height 0.9, so the shadow's centre ends up at 0.01, just above
        // the ground plane at 0.
        shadow.GetTransform().SetLocalPosition({0, -0.89f, 0});
        auto& shadowMesh = shadow.AddComponent<MeshRenderer>();
        shadowMesh.Primitive = MeshPrimitive::Cylinder;
        shadowMesh.Size = {1.1f, 0.02f, 1.1f};
        shadowMesh.Materials = {glm::vec4(0, 0, 0, 0.33f)};
    }
    GameObject& cameraObject = scene.CreateGameObject("MainCamera");
    // BM_BuildArenaDrawList relies on Camera::Main finding a camera in this scene, so the tag has
    // to stay.
    cameraObject.SetTag(Camera::MainCameraTag);
    cameraObject.GetTransform().SetPosition({0, 22, -26});
    cameraObject.GetTransform().SetEulerAngles({42, 0, 0});
    cameraObject.AddComponent<Camera>();
}

// A match screen's UI: timer, a six-player rank bar, 40 name labels with food counts over the players, a leave
// button and a few panels; some texts Chinese, so the fallback font is in play.
GameObject& FillMatchUI(Scene& ui) {
    GameObject& root = ui.CreateGameObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().ScreenSize = glm::vec2(1280, 720);
    auto place = [&root](const char* name, glm::vec2 at, glm::vec2 size) -> GameObject& {
        GameObject& object = root.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        // With both anchors and the pivot at zero, the position is a plain offset from the canvas
        // corner and SizeDelta is the full size. The numbers below can therefore be read directly
        // in the 1280 by 720 canvas.
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = glm::vec2(0.0f);
        rect.AnchoredPosition = at;
        rect.SizeDelta = size;
        return object;
    };
    auto label = [&place](glm::vec2 at, glm::vec2 size, std::string value, int fontSize, glm::vec4 color) {
        Text& text = place("Label", at, size).AddComponent<Text>();
        text.SetText(std::move(value));
        text.FontSize = fontSize;
        text.Color = color;
    };
    place("TimerPanel", {560, 650}, {160, 60}).AddComponent<Image>().Color = {0, 0, 0, 0.5f};
    label({560, 650}, {160, 60}, "01:23", 40, glm::vec4(1));
    const char* names[] = {"You", "Penny Peck", "啄啄小佩", "Rex", "小霸王龙", "Dino Dan"};
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at(20.0f, 600.0f - 50.0f * static_cast<float>(i));
        place("RankSlot", at, {240, 44}).AddComponent<Image>().Color = {0.2f, 0.2f, 0.3f, 0.8f};
        label(at, {240, 44}, std::to_string(i + 1) + "." + names[i], 26, {1, 0.8f, 0.3f, 1});
    }
    for (int i = 0; i < 40; ++i) {
        // Eight columns, 110 apart, and five rows, 90 apart: i = 10 is column 2, row 1, at (520,
        // 210). Its count, "x30", sits 28 units lower at (520, 182).
        const glm::vec2 at(300.0f + static_cast<float>(i % 8) * 110.0f, 120.0f + static_cast<float>(i / 8) * 90.0f);
        label(at, {100, 30}, names[i % 6], 20, glm::vec4(1));
        label(at - glm::vec2(0, 28), {100, 30}, "x" + std::to_string(i * 3), 22, {1, 1, 0.4f, 1});
    }
    place("LeaveButton", {1180, 640}, {80, 60}).AddComponent<Image>().Color = {0.8f, 0.2f, 0.2f, 1};
    label({1180, 640}, {80, 60}, "Leave", 22, glm::vec4(1));
    return root;
}

struct Fixture {
    std::unique_ptr<SdlWindow> Window;
    SceneManager Scenes;
    std::unique_ptr<GlesRenderer> Renderer;
    // This scene is not added to Scenes, so it is not part of the arena; the overlay gets its root
    // through a callback instead.
    Scene UI{"UI"};
    std::unique_ptr<UIOverlay> Overlay;

    // Call this once, after Open has returned true, since it adds a pass to the renderer.
    void AddUI() {
        GameObject* root = &FillMatchUI(UI);
        Overlay = std::make_unique<UIOverlay>([root] { return std::vector<GameObject*>{root}; },
                                              std::string(ARENA_SOURCE_DIR "/assets"));
        // The pass keeps a pointer to this fixture, so the fixture must not be moved or copied
        // from here on, and Overlay must exist whenever a frame is drawn.
        Renderer->AddOverlayPass([this](const glm::ivec2& size) { return Overlay->Draw(size); });
    }

    // On false no renderer exists and the arena is not filled; the callers then skip the benchmark
    // and return without drawing.
    bool Open(int width, int height) {
        Window = SdlWindow::Create(WindowOptions{"bench", width, height, false, false, true, false});
        if (Window == nullptr) {
            return false;
        }
        FillArena(Scenes.AddLoadedScene(std::make_unique<Scene>("Arena")));
        Renderer = std::make_unique<GlesRenderer>(*Window, Scenes);
        return true;
    }
    // The order matters. The renderer goes first because its overlay pass calls into Overlay and
    // it was built on Window and Scenes. The overlay follows, before the UI scene that holds its
    // root is cleared. Window is the first member declared, so it is destroyed last, after this
    // body. After a failed Open the two resets act on null pointers and do nothing.
    ~Fixture() {
        Renderer.reset();
        Overlay.reset();
        UI.Clear();
        Scenes.Shutdown();
    }
};

// A whole frame at 1280x720 including the rasteriser's work (glFinish), the way a player waits for it.
void BM_RenderArenaFrame(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.Open(1280, 720)) {
        state.SkipWithError("no display with OpenGL ES 3.0 (run under xvfb-run)");
        return;
    }
    double cpu = 0.0;
    for (auto _ : state) {
        fixture.Renderer->DrawFrame();
        cpu += fixture.Renderer->Stats().CpuMilliseconds;
        // glFinish blocks until the submitted GL commands are complete, so their cost falls into
        // this iteration and not a later one. The CPU time was read before it and leaves this wait
        // out.
        glFinish();
    }
    // The object and draw call counters describe the last frame only, while the CPU time is an
    // average over all iterations.
    const RenderStats& stats = fixture.Renderer->Stats();
    state.counters["objects"] = static_cast<double>(stats.Instances + stats.Culled);
    state.counters["drawn"] = static_cast<double>(stats.Instances);
    state.counters["draw_calls"] = stats.DrawCalls;
    state.counters["cpu_ms_per_frame"] = cpu / static_cast<double>(state.iterations());
    // kIsRate divides the count by the elapsed time: 120 iterations in 2 seconds report 60.
    // UseRealTime makes that wall-clock time, which includes waiting for the GPU.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderArenaFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with the match UI over it: 90 texts (glyphs from the atlas, laid out every frame) and 9 panels.
void BM_RenderArenaFrameWithUI(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.Open(1280, 720)) {
        state.SkipWithError("no display with OpenGL ES 3.0 (run under xvfb-run)");
        return;
    }
    fixture.AddUI();
    double cpu = 0.0;
    for (auto _ : state) {
        fixture.Renderer->DrawFrame();
        cpu += fixture.Renderer->Stats().CpuMilliseconds;
        glFinish();
    }
    const RenderStats& stats = fixture.Renderer->Stats();
    state.counters["draw_calls"] = stats.DrawCalls;
    state.counters["glyphs_cached"] = fixture.Overlay->Glyphs().GlyphCount();
    state.counters["cpu_ms_per_frame"] = cpu / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderArenaFrameWithUI)->Unit(benchmark::kMillisecond)->UseRealTime();

// The UI frame again at a text size (100 and 150 %): the larger texts are measured against their boxes each frame.
void BM_RenderArenaFrameWithUIAtTextSize(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.Open(1280, 720)) {
        state.SkipWithError("no display with OpenGL ES 3.0 (run under xvfb-run)");
        return;
    }
    fixture.AddUI();
    // Set only after Open has succeeded, so the early return above leaves the text size as it was.
    TextScale::SetPercent(static_cast<int>(state.range(0)));
    double cpu = 0.0;
    for (auto _ : state) {
        fixture.Renderer->DrawFrame();
        cpu += fixture.Renderer->Stats().CpuMilliseconds;
        glFinish();
    }
    // The setting is static and outlives the fixture, so it is put back to 100 for benchmarks that
    // run later.
    TextScale::SetPercent(100);
    state.counters["cpu_ms_per_frame"] = cpu / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderArenaFrameWithUIAtTextSize)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU half alone: walking the scene, culling and grouping.
void BM_BuildArenaDrawList(benchmark::State& state) {
    SceneManager scenes;
    FillArena(scenes.AddLoadedScene(std::make_unique<Scene>("Arena")));
    Camera* camera = Camera::Main(scenes);
    // There is no window to take a size from, so it is set by hand, to the same 1280 by 720 as in
    // the frame benchmarks.
    camera->PixelSize = {1280, 720};
    // One list serves all iterations, and the batch count reported below comes from its last
    // build.
    DrawList list;
    for (auto _ : state) {
        DrawListBuilder::Build(scenes, *camera, list);
        benchmark::DoNotOptimize(list.InstanceCount());
    }
    state.counters["batches"] = static_cast<double>(list.BatchCount());
    scenes.Shutdown();
}
BENCHMARK(BM_BuildArenaDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
