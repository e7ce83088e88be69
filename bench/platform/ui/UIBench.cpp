/*
 * Times two sides of the UI: building a form from its JSON layout, with and without a cleared
 * cache, and sending pointer input to the rows of an open form. World writes the generated layout
 * into a temporary folder, points an AssetLoader at it and runs a UIManager on top. Every
 * benchmark creates its own World, so no cache or open form carries over from one to the next.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFormLogic.h"
#include "platform/ui/UIManager.h"

using namespace platform;

namespace {

// A form of 20 rows, each a button with an icon, a label, a badge and a counter: 201 nodes.
std::string BigLayout() {
    // Rows are 90 apart and 80 high, hanging from the top edge by their pivot: row 10 covers 900
    // to 980 below the top. The comma goes before every row but the first, as JSON allows no
    // trailing one.
    std::string rows;
    for (int i = 0; i < 20; ++i) {
        rows += std::string(i ? "," : "") + R"({ "name": "Row)" + std::to_string(i) +
                R"(", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                  "anchoredPosition": [0, )" +
                std::to_string(-i * 90) + R"(], "sizeDelta": [0, 80]},
                "components": [ {"type": "Image", "sprite": "Common/Row"}, {"type": "Button"} ],
                "children": [
                  { "name": "Icon", "components": [ {"type": "Image", "sprite": "Common/Icon"} ] },
                  { "name": "Label", "components": [ {"type": "Text", "text": "Row"} ] },
                  { "name": "Badge", "components": [ {"type": "Image"} ], "children": [
                      { "name": "Count", "components": [ {"type": "Text", "text": "1"} ] } ] },
                  { "name": "Price", "components": [ {"type": "CanvasGroup"} ], "children": [
                      { "name": "Coin", "components": [ {"type": "Image"} ] },
                      { "name": "Value", "components": [ {"type": "Text", "text": "100"} ] },
                      { "name": "Plus", "components": [ {"type": "Image", "raycastTarget": false} ] } ] }
                ] })";
    }
    return R"({ "name": "Big", "root": { "name": "Big",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [ {"type": "BenchForm"}, {"type": "Canvas", "overrideSorting": true} ],
        "children": [ )" +
           rows + "] } }";
}

// The layout refers to this type by the string BenchForm, so the name passed to Register has to
// match it.
class BenchForm : public UIFormLogic {};

struct World {
    // The process id keeps benchmark processes running side by side out of each other's folder.
    World() : root(std::filesystem::temp_directory_path() / ("arena_ui_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "UI");
        // The folder has to exist already, as ofstream creates none. The stream is a temporary
        // that closes at the end of this statement, so the file is complete before the loader is
        // made.
        std::ofstream(root / "UI/Big.json") << BigLayout();
        loader = std::make_unique<AssetLoader>(AssetRoot(root));
        loader->UIComponents().Register<BenchForm>("BenchForm");
        ui = std::make_unique<UIManager>(*loader);
        ui->AddUIGroup("Default");
    }
    ~World() {
        // ui was built on the loader and goes first; the loader itself is destroyed only after
        // this body has removed the folder.
        ui.reset();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::unique_ptr<AssetLoader> loader;
    std::unique_ptr<UIManager> ui;
};

void BM_UILayoutParseAndBuild(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        // Without this, later iterations could reuse the parsed layout and would no longer measure
        // reading it.
        world.loader->ClearCache();
        GameObject* object = world.ui->Layouts().Build("Big", world.ui->Root().GetTransform());
        benchmark::DoNotOptimize(object);
        // Part of the timed work. Leaving the object alive would let forms pile up under the root.
        GameObject::DestroyImmediate(object);
    }
}
BENCHMARK(BM_UILayoutParseAndBuild)->Unit(benchmark::kMicrosecond);

void BM_UILayoutBuildCached(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        GameObject* object = world.ui->Layouts().Build("Big", world.ui->Root().GetTransform());
        benchmark::DoNotOptimize(object);
        GameObject::DestroyImmediate(object);
    }
}
BENCHMARK(BM_UILayoutBuildCached)->Unit(benchmark::kMicrosecond);

void BM_PointerRoutingTap(benchmark::State& state) {
    World world;
    world.ui->OpenUIForm("Big", "Default");
    world.ui->Update(0.016f, 0.016f);
    int clicks = 0;
    for (Button* button : world.ui->Root().GetComponentsInChildren<Button>()) {
        // All buttons share one counter, so it shows that some row was hit but not which.
        button->OnClick.Add([&clicks] { ++clicks; });
    }
    // Row 10 starts 900 below the top edge at 1920 and is 80 high, so another 40 reaches its
    // middle, y = 980.
    const glm::vec2 at(540.0f, 1920.0f - 10.0f * 90.0f - 40.0f);  // over row 10
    for (auto _ : state) {
        world.ui->Router().PointerDown(0, at);
        world.ui->Router().PointerUp(0, at);
    }
    state.counters["nodes"] = 201;
    // A tap that misses would still yield a time, so zero clicks turns the result into an error.
    if (clicks == 0) {
        state.SkipWithError("tap did not reach a row");
    }
}
BENCHMARK(BM_PointerRoutingTap)->Unit(benchmark::kMicrosecond);

void BM_PointerRaycast(benchmark::State& state) {
    World world;
    world.ui->OpenUIForm("Big", "Default");
    world.ui->Update(0.016f, 0.016f);
    // Also inside row 10, which spans y = 940 to 1020.
    const glm::vec2 at(540.0f, 1000.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.ui->Router().Raycast(at));
    }
}
BENCHMARK(BM_PointerRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
