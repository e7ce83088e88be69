/*
 * Loads prefabs, scenes and UI layouts from JSON files, then checks the objects built from them
 * and the errors given for broken ones. A load turns a file into a tree of nodes, and Instantiate
 * or Build turns such a tree into objects in a Scene. AssetLoaderTest mainly reads the fixture
 * folder, with a loader that Configure has given component types and layer names. AssetErrorTest
 * writes its own files to a temporary folder and loads them without Configure. AssetSceneSource
 * puts the same loader behind SceneManager, where a scene arrives over several Update calls and
 * events report the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetSceneSource.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TextMesh.h"

using namespace platform;

namespace {

// Globals, because the loader creates the Spinner itself and a test has no instance to watch
// before Awake runs.
int g_SpinnerAwakes = 0;
float g_SpeedAtAwake = 0.0f;

// A game-side component with one field.
class Spinner : public Component {
public:
    float Speed = 0.0f;
    // Reports failure as soon as an error has been recorded in fields. Speed keeps its default if
    // the read doesn't set it.
    bool ReadFields(ComponentFields& fields) override {
        fields.Read("speed", Speed);
        return fields.Errors().empty();
    }

protected:
    void Awake() override {
        ++g_SpinnerAwakes;
        // Copies the value at this moment, so a test can tell whether the fields were read before
        // or after Awake.
        g_SpeedAtAwake = Speed;
    }
};

class UIImage : public Component {
public:
    glm::vec4 Color{1.0f};
    bool ReadFields(ComponentFields& fields) override { return fields.ReadColor("color", Color) || true; }
};
// Has no fields; it gives the type name "Button" in a layout something to resolve to.
class UIButton : public Component {};

// ARENA_SOURCE_DIR comes from the build, so the fixtures are found whatever the working directory
// is.
const std::filesystem::path kFixtures = std::filesystem::path(ARENA_SOURCE_DIR) / "tests/platform/assets/fixtures";

// Ties the names used in the JSON files to C++ types and layer numbers. The JSON name is the
// string given here, not the class name: "Image" creates a UIImage. The layer numbers are the ones
// the tests expect back, such as 9 for "Build" and 8 for "Ground".
void Configure(AssetLoader& loader) {
    loader.Components().Register<Spinner>("Spinner");
    loader.Components().Register<UIImage>("Image");
    loader.Components().Register<UIButton>("Button");
    loader.SetLayerNames({{"Default", 0}, {"Ground", 8}, {"Build", 9}});
}

class AssetLoaderTest : public ::testing::Test {
protected:
    AssetLoaderTest() : loader(AssetRoot(kFixtures)) {
        Configure(loader);
        // The count outlives a test, so it is cleared here to keep one test's Spinners out of the
        // next one's total.
        g_SpinnerAwakes = 0;
    }
    // Declared before the loader, so it is constructed first and destroyed last and is in place
    // for the loader's whole life.
    LogCapture log;
    AssetLoader loader;
};

TEST_F(AssetLoaderTest, PrefabBuildsTreeTransformsAndComponents) {
    Scene scene("s");
    std::string error;
    GameObject* root = loader.Instantiate("Crossbow", scene, &error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_EQ(root->Name(), "Crossbow");
    // The number that Configure gives to "Build".
    EXPECT_EQ(root->Layer(), 9);
    auto* trigger = root->GetComponent<Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->Shape(), ColliderShape::Box);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(trigger->Size(), glm::vec3(2, 1, 2));
    ASSERT_NE(root->GetComponent<Spinner>(), nullptr);
    // One instance wakes its Spinner exactly once; loading the prefab on its own must not wake
    // anything.
    EXPECT_EQ(g_SpinnerAwakes, 1);
    EXPECT_EQ(g_SpeedAtAwake, 90.0f) << "fields are set before Awake";

    Transform* firePoint = root->GetTransform().Find("FirePoint");
    ASSERT_NE(firePoint, nullptr);
    EXPECT_NEAR(firePoint->Position().x, 0.6f, 1e-4f) << "Bow's yaw of 90 turns its +z into +x";
    EXPECT_NEAR(firePoint->Position().y, 0.8f, 1e-4f);

    auto* bow = root->GetTransform().Find("Bow")->GetGameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(bow, nullptr);
    ASSERT_EQ(bow->Materials.size(), 2u);
    EXPECT_NEAR(bow->Materials[1].a, 0.5f, 1e-6f);
    auto* animator = root->GetComponentInChildren<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    GameObject& label = root->GetTransform().Find("CountLabel")->GetGameObject();
    // The label is switched off, so a plain search of the children passes over its TextMesh.
    // Passing true includes inactive objects and finds it.
    EXPECT_FALSE(label.ActiveSelf());
    EXPECT_EQ(root->GetComponentInChildren<TextMesh>(), nullptr);
    ASSERT_NE(root->GetComponentInChildren<TextMesh>(true), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<TextMesh>(true)->Text, "0/5");
}

TEST_F(AssetLoaderTest, PrefabsAreCachedAndEachInstanceIsNew) {
    Scene scene("s");
    auto first = loader.LoadPrefab("Crossbow");
    auto second = loader.LoadPrefab("Crossbow");
    // Compares the pointers: the second load must return the very same prefab, not an equal copy.
    EXPECT_EQ(first, second);
    EXPECT_EQ(loader.CachedPrefabCount(), 1u);
    GameObject* a = loader.Instantiate("Crossbow", scene);
    GameObject* b = loader.Instantiate("Crossbow", scene);
    ASSERT_TRUE(a && b);
    // The cached prefab is just a template, so two instances share neither their objects nor their
    // components.
    EXPECT_NE(a, b);
    EXPECT_NE(a->GetComponent<Spinner>(), b->GetComponent<Spinner>());
}

TEST_F(AssetLoaderTest, NestedPrefabIsPlacedWithOverrides) {
    Scene scene("s");
    GameObject* tower = loader.Instantiate("Tower", scene);
    ASSERT_NE(tower, nullptr);
    Transform* side = tower->GetTransform().Find("Side");
    ASSERT_NE(side, nullptr);
    // The position comes from the node that includes the prefab, while the layer, FirePoint and
    // Spinner checked below come from the nested prefab itself.
    EXPECT_EQ(side->LocalPosition(), glm::vec3(3, 0, 0));
    EXPECT_EQ(side->GetGameObject().Layer(), 9) << "the nested root's layer stays unless overridden";
    EXPECT_NE(side->Find("FirePoint"), nullptr);
    EXPECT_NE(side->GetGameObject().GetComponent<Spinner>(), nullptr);
    EXPECT_NE(tower->GetComponent<Rigidbody>(), nullptr);
}

TEST_F(AssetLoaderTest, PrefabsIncludingEachOtherAreRefused) {
    std::vector<std::string> errors;
    // LoopA includes LoopB, whose child "A" names LoopA again. The loop is noticed at that second
    // mention, so the message points to the node in LoopB.json and not to the file that was asked
    // for.
    EXPECT_EQ(loader.LoadPrefab("LoopA", &errors), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(
        errors.front().find("fixtures/Prefabs/LoopB.json: node 'LoopB/A': prefab 'LoopA': prefabs include each other"),
        std::string::npos)
        << errors.front();
}

TEST_F(AssetLoaderTest, SceneLoadsThroughSceneManagerOverSeveralFrames) {
    AssetSceneSource source(loader);
    SceneManager manager;
    // The manager takes a plain pointer to the source, and the source is built on the loader, so
    // both are declared ahead of it or live in the fixture and outlast its use here.
    manager.SetSceneSource(&source);
    std::vector<float> progress;
    std::string loaded;
    std::string failed;
    manager.LoadSceneUpdate.Add([&](const LoadSceneUpdateArgs& e) { progress.push_back(e.Progress); });
    manager.LoadSceneSuccess.Add([&](const LoadSceneSuccessArgs& e) { loaded = e.SceneAssetName; });
    manager.LoadSceneFailure.Add([&](const LoadSceneFailureArgs& e) { failed = e.ErrorMessage; });
    // Both requests are made before the first Update. The failing one must neither stop nor delay
    // the good one.
    manager.LoadScene("Arena");
    manager.LoadScene("Nope");
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        // Checked ahead of each Update, so success may come in the last of the LoadFrames()
        // updates and no sooner.
        EXPECT_TRUE(loaded.empty());
        manager.Update(0.016f, 0.016f);
    }
    EXPECT_EQ(loaded, "Arena");
    // The error path starts with the name of the root folder, "fixtures", and not with the
    // absolute path on disk.
    EXPECT_EQ(failed, "fixtures/Scenes/Nope.json: file not found");
    EXPECT_EQ(progress.back(), 1.0f);
    // At least two reports show that progress moves in steps instead of jumping straight to 1.
    EXPECT_GE(progress.size(), 2u);
    Scene* scene = manager.GetScene("Arena");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->RootCount(), 3u);
    EXPECT_NE(scene->FindWithTag("CameraRoot"), nullptr);
    GameObject* ground = scene->Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->Layer(), 8);
    EXPECT_TRUE(ground->GetComponent<NavGround>()->Walkable);
    // The Spinner is looked for below TowerBuildNodes, which shows that a scene file can bring in
    // components deeper in its tree.
    EXPECT_EQ(scene->Find("TowerBuildNodes")->GetComponentsInChildren<Spinner>().size(), 1u);
}

TEST_F(AssetLoaderTest, UILayoutKeepsRectsAndChecksWidgets) {
    auto layout = loader.LoadUILayout("HomeForm");
    ASSERT_NE(layout, nullptr);
    // The rect is optional on a node, so its presence is asserted before it is read.
    ASSERT_TRUE(layout->Root.Rect.has_value());
    EXPECT_EQ(layout->Root.Rect->AnchorMax, glm::vec2(1, 1));
    ASSERT_EQ(layout->Root.Children.size(), 1u);
    const AssetNode& button = layout->Root.Children[0];
    // A node's path joins the names from the root down with slashes; the error messages name nodes
    // in the same form.
    EXPECT_EQ(button.Path, "HomeForm/BattleBtn");
    EXPECT_EQ(button.Rect->SizeDelta, glm::vec2(360, 120));
    ASSERT_EQ(button.Components.size(), 2u);
    EXPECT_EQ(button.Components[1].Type, "Button");
    Scene scene("ui");
    // A layout's root is an ordinary AssetNode, so the same Build call that makes game objects can
    // make the form. The "Image" and "Button" types resolve because Configure registered them.
    GameObject* built = loader.Build(layout->Root, nullptr, &scene);
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->GetComponentInChildren<UIButton>(), nullptr);
}

// Broken files: every message names the file and, where there is one, the node.
class AssetErrorTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files. Tests in one process run one after another and can share the name, since the
    // destructor clears the folder between them.
    AssetErrorTest()
        : root(std::filesystem::temp_directory_path() / ("arena_asset_errors_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "assets" / "Prefabs");
    }
    // Runs even when an ASSERT has ended the test body early, so the next test starts with an
    // empty folder.
    ~AssetErrorTest() override { std::filesystem::remove_all(root); }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be loaded right away.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "assets" / "Prefabs" / (name + ".json")) << text;
    }
    // The parent of the loader's root. The loader is given root / "assets", so a file placed
    // directly in this folder lies outside what it may read.
    std::filesystem::path root;
};

TEST_F(AssetErrorTest, BadPrefabsFailWithFileAndNodeInTheMessage) {
    // One broken prefab: its file name without ".json", its contents, and a piece of text that one
    // of the errors must contain. A null text means that no file is written.
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    // The cases go from the file inwards: syntax, top level, node keys, then component fields.
    // Types such as BoxCollider, Rigidbody and MeshRenderer need no registration, as this
    // unconfigured loader gets as far as checking their fields. In "Nested" the error names
    // Gone.json, the file that can't be found, and not the prefab that includes it.
    const Case cases[] = {
        {"X", R"({"name":"Root","children":[{"name":"Body","components":[{"type":"Foo"}]}]})",
         "assets/Prefabs/X.json: node 'Root/Body': unknown component 'Foo'"},
        {"Syntax", R"({"name": "Root", )", "assets/Prefabs/Syntax.json: invalid JSON: parse error at line 1"},
        {"Top", R"([1, 2])", "assets/Prefabs/Top.json: expected a JSON object at the top"},
        {"NoName", R"({"children":[]})", "assets/Prefabs/NoName.json: node '?': 'name' must be a non-empty string"},
        {"Field", R"({"name":"R","components":[{"type":"BoxCollider","size":[1,2]}]})",
         "assets/Prefabs/Field.json: node 'R': component 'BoxCollider': field 'size': expected 3 numbers"},
        {"Unknown", R"({"name":"R","components":[{"type":"Rigidbody","mas":2}]})",
         "assets/Prefabs/Unknown.json: node 'R': component 'Rigidbody': unknown field 'mas'"},
        {"Enum", R"({"name":"R","components":[{"type":"MeshRenderer","primitive":"torus"}]})",
         "assets/Prefabs/Enum.json: node 'R': component 'MeshRenderer': field 'primitive': unknown value 'torus'"},
        {"Key", R"({"name":"R","colour":1})", "assets/Prefabs/Key.json: node 'R': unknown key 'colour'"},
        {"Layer", R"({"name":"R","layer":"Nowhere"})", "assets/Prefabs/Layer.json: node 'R': unknown layer 'Nowhere'"},
        {"Pos", R"({"name":"R","children":[{"name":"C","position":"up"}]})",
         "assets/Prefabs/Pos.json: node 'R/C': field 'position': expected 3 numbers"},
        {"Rect", R"({"name":"R","rect":[0, 0]})", "assets/Prefabs/Rect.json: node 'R': 'rect' must be an object"},
        {"Nested", R"({"name":"R","children":[{"name":"C","prefab":"Gone"}]})",
         "assets/Prefabs/Gone.json: file not found"},
        {"Missing", nullptr, "assets/Prefabs/Missing.json: file not found"},
    };
    for (const Case& c : cases) {
        if (c.text != nullptr) {
            Write(c.name, c.text);
        }
    }
    LogCapture log;
    AssetLoader loader{AssetRoot(root / "assets")};
    // All files are loaded through one loader, so a failure must leave nothing behind that would
    // change the result of the next case.
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        EXPECT_EQ(loader.LoadPrefab(c.name, &errors), nullptr) << c.name;
        ASSERT_FALSE(errors.empty()) << c.name;
        bool found = false;
        // A match in any of the errors is enough; their order and number are left open here.
        for (const std::string& error : errors) {
            found = found || error.find(c.message) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.name << ": got " << errors.front();
        EXPECT_TRUE(log.ContainsText(errors.front())) << "errors are logged too";
    }
    Scene scene("s");
    std::string error;
    // A failed Instantiate passes on the loader's own message and adds no object to the scene, not
    // even a partly built one.
    EXPECT_EQ(loader.Instantiate("X", scene, &error), nullptr);
    EXPECT_EQ(error, "assets/Prefabs/X.json: node 'Root/Body': unknown component 'Foo'");
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(loader.CachedPrefabCount(), 0u) << "failures are not cached";
}

TEST_F(AssetErrorTest, FolderInPlaceOfAnAssetFailsNamingIt) {
    // Creates Dir.json itself as a folder, with another folder inside it. The name then exists on
    // disk, so "file not found" would be the wrong answer.
    std::filesystem::create_directories(root / "assets" / "Prefabs" / "Dir.json" / "inside");
    LogCapture log;
    AssetLoader loader{AssetRoot(root / "assets")};
    std::vector<std::string> errors;
    EXPECT_EQ(loader.LoadPrefab("Dir", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "assets/Prefabs/Dir.json: " + (root / "assets" / "Prefabs" / "Dir.json").string() + " is a directory");
}

TEST_F(AssetErrorTest, AllProblemsOfOneFileAreListed) {
    // Three separate problems: two unknown components and a child with an empty name. Reading has
    // to go on after the first one, into the other components and the children, to reach a count
    // of 3.
    Write("Many", R"({"name":"R","components":[{"type":"Foo"},{"type":"Bar"}],"children":[{"name":""}]})");
    AssetLoader loader{AssetRoot(root / "assets")};
    std::vector<std::string> errors;
    LogCapture log;
    loader.LoadPrefab("Many", &errors);
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(AssetErrorTest, NamesThatLeaveTheRootAreRefused) {
    // A well-formed prefab just outside the loader's root. From assets/Prefabs, "../../secret"
    // leads exactly to it, so the load can fail only because of the name and not because the file
    // is missing or broken.
    std::ofstream(root / "secret.json") << R"({"name":"S"})";
    AssetLoader loader{AssetRoot(root / "assets")};
    LogCapture log;
    // Besides climbing out, the list has an absolute path, an empty path part, a "." part, a drive
    // letter with a backslash, and an empty name.
    for (const char* name : {"../../secret", "/etc/passwd", "a//b", "./X", "C:\\x", ""}) {
        std::vector<std::string> errors;
        EXPECT_EQ(loader.LoadPrefab(name, &errors), nullptr) << name;
        ASSERT_EQ(errors.size(), 1u) << name;
        // Finding the text at position 0 means the message starts with it. The place where the
        // file name would stand is empty: the refused name isn't made part of the path.
        EXPECT_EQ(errors[0].rfind("assets/Prefabs/: ", 0), 0u) << errors[0];
    }
}

TEST_F(AssetErrorTest, DeepNestingIsRefusedNotOverflowed) {
    std::string text;
    // Opens 200 nodes inside one another and then closes them all, which gives valid JSON that is
    // well past the limit of 64. The refusal must therefore come from the depth check and not from
    // the parser's syntax errors.
    for (int i = 0; i < 200; ++i) {
        text += R"({"name":"n","children":[)";
    }
    for (int i = 0; i < 200; ++i) {
        text += "]}";
    }
    Write("Deep", text);
    AssetLoader loader{AssetRoot(root / "assets")};
    LogCapture log;
    std::vector<std::string> errors;
    EXPECT_EQ(loader.LoadPrefab("Deep", &errors), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("nested deeper than 64 levels"), std::string::npos) << errors[0];
}

// The whole level cycle from files: the home scene stays while a level loads over several frames, unloads, and a
// broken level file ends in a failure event that names the file and the line.
TEST_F(AssetErrorTest, LevelScenesLoadAndUnloadBesideHomeAndBrokenFileFails) {
    std::filesystem::create_directories(root / "assets" / "Scenes");
    std::ofstream(root / "assets" / "Scenes" / "Level_A.json")
        << R"({ "name": "Level_A", "roots": [ { "name": "TowerBuildNodes", "children": [ { "name": "Site1" } ] } ] })";
    std::ofstream(root / "assets" / "Scenes" / "Level_Bad.json") << "{ \"name\": \"Level_Bad\",\n  \"roots\": [ }";
    AssetLoader loader{AssetRoot(root / "assets")};
    AssetSceneSource source(loader);
    SceneManager manager;
    manager.SetSceneSource(&source);
    // Fixes the length of a load, so the test can say what must have happened after each single
    // frame.
    manager.SetLoadFrames(3);
    // Added as already loaded, so Home raises no event and the story below holds just the level
    // scenes.
    Scene& home = manager.AddLoadedScene(std::make_unique<Scene>("Home"));
    home.CreateGameObject("HomePage").CreateChild("LevelMap");
    // The events in the order they arrive, as text, so that both order and content can be
    // compared.
    std::vector<std::string> story;
    manager.LoadSceneSuccess.Add([&](const LoadSceneSuccessArgs& e) { story.push_back("loaded " + e.SceneAssetName); });
    manager.LoadSceneFailure.Add(
        [&](const LoadSceneFailureArgs& e) { story.push_back("failed " + e.SceneAssetName + ": " + e.ErrorMessage); });
    manager.UnloadSceneSuccess.Add(
        [&](const UnloadSceneSuccessArgs& e) { story.push_back("unloaded " + e.SceneAssetName); });
    auto frame = [&] { manager.Update(1.0f / 60.0f, 1.0f / 60.0f); };
    LogCapture log;

    ASSERT_TRUE(manager.LoadScene("Level_A"));
    ASSERT_TRUE(manager.LoadScene("Level_Bad"));
    frame();
    ASSERT_EQ(story.size(), 1u);
    // The broken file is reported in the first frame, although it was asked for second. It doesn't
    // wait for the three frames of Level_A, which is still loading.
    EXPECT_EQ(story[0].rfind("failed Level_Bad: assets/Scenes/Level_Bad.json: invalid JSON: parse error at line 2", 0),
              0u)
        << story[0];
    EXPECT_FALSE(manager.SceneIsLoaded("Level_A")) << "a load spans several frames";
    EXPECT_TRUE(manager.SceneIsLoading("Level_A"));
    // Frames two and three complete the three set above, and the last of them delivers the scene.
    frame();
    frame();
    EXPECT_EQ(story.back(), "loaded Level_A");
    EXPECT_EQ(manager.GetLoadedSceneAssetNames(), (std::vector<std::string>{"Home", "Level_A"}));
    EXPECT_NE(manager.FindObject("Site1"), nullptr);

    ASSERT_TRUE(manager.UnloadScene("Level_A"));
    // The unload, too, is reported during an Update and not by the UnloadScene call itself.
    frame();
    EXPECT_EQ(story.back(), "unloaded Level_A");
    EXPECT_EQ(manager.GetLoadedSceneAssetNames(), std::vector<std::string>{"Home"});
    EXPECT_EQ(manager.FindObject("Site1"), nullptr);
    EXPECT_NE(manager.FindObject("LevelMap"), nullptr) << "the home scene stays";
    // Loaded again after its unload, from the cached file.
    ASSERT_TRUE(manager.LoadScene("Level_A"));
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        frame();
    }
    EXPECT_EQ(story.back(), "loaded Level_A");
}

// Game components and UI widgets live in one registry, so a UI entity's prefab may use widgets and rects.
TEST_F(AssetLoaderTest, PrefabMayUseWidgetsAndRectsFromTheOneRegistry) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("arena_ui_prefab_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Prefabs");
    std::ofstream(dir / "Prefabs" / "CoinUI.json")
        << R"({ "name": "CoinUI", "rect": { "sizeDelta": [64, 64] }, "components": [ { "type": "Image" } ] })";
    // A loader of its own, because the fixture's loader is tied to the fixture folder. It starts
    // without game types, so it needs Configure before "Image" means anything to it.
    AssetLoader coins{AssetRoot(dir)};
    Configure(coins);
    Scene scene("ui");
    std::string error;
    GameObject* coin = coins.Instantiate("CoinUI", scene, &error);
    ASSERT_NE(coin, nullptr) << error;
    EXPECT_NE(coin->GetComponent<UIImage>(), nullptr);
    EXPECT_EQ(coins.LoadPrefab("CoinUI")->Root.Rect->SizeDelta, glm::vec2(64, 64));
    std::filesystem::remove_all(dir);
}

}  // namespace
