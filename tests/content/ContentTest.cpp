/*
 * Builds the shipped prefabs and scenes with the game's own component types and compares them with
 * the tables, the lists under tools and the scene layouts. Each test takes names from a folder, a
 * Table or a JSON list, builds the assets through the ContentTest fixture and looks up nodes by
 * name or path. The fixture owns the loader and the scenes built in a test, so the object pointers
 * it hands out stay valid until that test ends. The layout test goes further and measures
 * distances between sites, crossbows and the edge of the ground. The asset files are only read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/enemies/EnemyProduceComppnent.h"
#include "app/components/GameComponents.h"
#include "platform/assets/AssetLoader.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/Scene.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

const fs::path kRepo = ARENA_SOURCE_DIR;
// Built from kRepo, which has to stand above it: globals of one source file are initialized from
// top to bottom.
const fs::path kAssets = kRepo / "assets";

// Lists the JSON files directly inside the folder without their extension. A missing folder
// throws.
std::vector<std::string> AssetNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // The order of a directory walk is not specified, so sorting keeps the order of checks and
    // messages the same on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    // With exceptions turned off, broken JSON gives a discarded value, which is no object, so the
    // callers' is_object assertion catches it.
    return nlohmann::json::parse(in, nullptr, false);
}

// A tab-separated table of assets/: the header line names the columns, data rows start with an empty column.
class Table {
public:
    // Sorts each line into header, comment or data by its first column, and keeps the data rows in
    // file order.
    explicit Table(const fs::path& path) {
        std::ifstream in(path);
        EXPECT_TRUE(in) << path;
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> cols;
            std::stringstream stream(line);
            std::string col;
            // Empty columns in the middle are kept, so "a", two tabs and "b" give three columns.
            // An empty column at the very end is dropped, which makes such a row shorter than the
            // header.
            while (std::getline(stream, col, '\t')) {
                cols.push_back(col);
            }
            if (cols.empty()) {
                continue;
            }
            if (cols[0] == "#") {
                // Only the first line that starts with # names the columns; later ones are
                // comments and are passed over.
                if (m_Header.empty()) {
                    m_Header = cols;
                }
            } else {
                m_Rows.push_back(cols);
            }
        }
    }
    std::size_t Size() const { return m_Rows.size(); }
    // Looks up the column by its header name. The # of the header line and the empty first column
    // of the data rows take the same place, so one index serves both. The row must be below
    // Size().
    std::string Get(std::size_t row, const std::string& column) const {
        auto it = std::find(m_Header.begin(), m_Header.end(), column);
        EXPECT_NE(it, m_Header.end()) << column;
        const auto index = static_cast<std::size_t>(it - m_Header.begin());
        // A row that ends early reads as empty text in its missing columns.
        return index < m_Rows[row].size() ? m_Rows[row][index] : std::string();
    }

private:
    std::vector<std::string> m_Header;
    std::vector<std::vector<std::string>> m_Rows;
};

// Empty text gives no parts, "a,,b" gives an empty part in the middle, and a separator at the end
// adds nothing.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

// The rule of required_children.json: a plain name is looked up like the game does (direct children first, then
// depth first); a path "a/b" goes child by child, and in a scene its first part is a root object.
GameObject* FindInScene(const Scene& scene, const std::string& nameOrPath) {
    // The first slash decides the kind of lookup: "EnemyNode" is searched by name, while
    // "StaticObject/Ground" starts at the root object StaticObject and looks for Ground from
    // there.
    const auto slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        return scene.Find(nameOrPath);
    }
    const std::string rootName = nameOrPath.substr(0, slash);
    for (GameObject* root : scene.GetRootGameObjects()) {
        // The first root with the right name settles the result; when the rest of the path is not
        // below it, null is returned and no further root is tried.
        if (root->Name() == rootName) {
            Transform* found = root->GetTransform().Find(nameOrPath.substr(slash + 1));
            return found ? &found->GetGameObject() : nullptr;
        }
    }
    return nullptr;
}

// The path starts below the given root, so the root's own name is not part of it. Null means that
// nothing was found, and callers test for that.
GameObject* FindIn(GameObject& root, const std::string& nameOrPath) {
    Transform* found = root.GetTransform().Find(nameOrPath);
    return found ? &found->GetGameObject() : nullptr;
}

// Keeps the order in which the colliders are found, because the tower test tells the two boxes
// apart by their position in this list.
std::vector<Collider*> BoxColliders(const GameObject& root) {
    std::vector<Collider*> boxes;
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        if (collider->Shape() == ColliderShape::Box) {
            boxes.push_back(collider);
        }
    }
    return boxes;
}

class ContentTest : public ::testing::Test {
protected:
    // The scenes and prefabs carry the game's own components: the loader knows them as the game's does.
    ContentTest() { arena::RegisterGameComponents(m_Loader); }

    // A prefab built into its own scene; the scene is kept alive by the fixture.
    GameObject* Prefab(const std::string& name) {
        // The vector may move its pointers when it grows, but each Scene stays where it is on the
        // heap, so objects of earlier prefabs remain valid.
        auto& scene = m_Scenes.emplace_back(std::make_unique<Scene>("Prefab " + name));
        std::string error;
        GameObject* root = m_Loader.Instantiate(name, *scene, &error);
        // The failure is recorded here with the loader's reason, and the null is still returned,
        // so a test that goes on to use the object has to assert it first.
        EXPECT_NE(root, nullptr) << name << ": " << error;
        return root;
    }
    // Never returns null: when building fails, the test is marked as failed and the caller gets
    // the scene as far as it was filled.
    Scene* BuiltScene(const std::string& name) {
        auto& scene = m_Scenes.emplace_back(std::make_unique<Scene>(name));
        std::string error;
        EXPECT_TRUE(m_Loader.BuildScene(name, *scene, error)) << name << ": " << error;
        return scene.get();
    }

    // Declared before the scenes, so it is destroyed after them.
    AssetLoader m_Loader{AssetRoot(kAssets)};
    std::vector<std::unique_ptr<Scene>> m_Scenes;
};

TEST_F(ContentTest, EveryPrefabAndSceneLoadsWithoutErrors) {
    const auto prefabs = AssetNames("Prefabs");
    const auto scenes = AssetNames("Scenes");
    // An empty list would let the loops below pass without a single check.
    ASSERT_FALSE(prefabs.empty());
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : prefabs) {
        // Loading and building are tested apart. The loader can give back an asset and still have
        // noted errors, so both the result and the list are looked at.
        std::vector<std::string> errors;
        EXPECT_TRUE(m_Loader.LoadPrefab(name, &errors)) << name;
        EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
        EXPECT_NE(Prefab(name), nullptr);
    }
    for (const std::string& name : scenes) {
        std::vector<std::string> errors;
        EXPECT_TRUE(m_Loader.LoadSceneAsset(name, &errors)) << name;
        EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
        EXPECT_GT(BuiltScene(name)->RootCount(), 0u) << name;
    }
}

TEST_F(ContentTest, RequiredChildrenExistInEveryAsset) {
    // Each key is a kind and an asset name joined by a slash, and its value is the list of child
    // names or paths that must exist there.
    const nlohmann::json required = ReadJson(kRepo / "tools/required_children.json");
    ASSERT_TRUE(required.is_object());
    std::set<std::string> listed;
    for (const auto& [asset, children] : required.items()) {
        listed.insert(asset);
        const auto slash = asset.find('/');
        ASSERT_NE(slash, std::string::npos) << asset;
        // The part before the slash picks how the asset is built and searched, since a prefab has
        // one root and a scene may have several.
        const std::string kind = asset.substr(0, slash);
        const std::string name = asset.substr(slash + 1);
        ASSERT_TRUE(kind == "Prefabs" || kind == "Scenes") << asset;
        if (kind == "Prefabs") {
            GameObject* root = Prefab(name);
            ASSERT_NE(root, nullptr) << asset;
            for (const auto& child : children) {
                EXPECT_NE(FindIn(*root, child.get<std::string>()), nullptr) << asset << ": " << child;
            }
        } else {
            Scene* scene = BuiltScene(name);
            for (const auto& child : children) {
                EXPECT_NE(FindInScene(*scene, child.get<std::string>()), nullptr) << asset << ": " << child;
            }
        }
    }
    // The list covers every asset the tables name and every scene, so the data check sees all of them.
    const Table entities(kAssets / "DataTables/Entity.txt");
    // This is the opposite direction: an asset added to the table without an entry in the list
    // fails here, though nothing above would notice it.
    for (std::size_t i = 0; i < entities.Size(); ++i) {
        const std::string name = entities.Get(i, "AssetName");
        EXPECT_TRUE(listed.contains("Prefabs/" + name)) << name << " is missing in required_children.json";
    }
    for (const std::string& name : AssetNames("Scenes")) {
        EXPECT_TRUE(listed.contains("Scenes/" + name)) << name << " is missing in required_children.json";
    }
}

TEST_F(ContentTest, LevelScenesCarryTheCameraTags) {
    const nlohmann::json required = ReadJson(kRepo / "tools/required_tags.json");
    ASSERT_TRUE(required.is_object());
    for (const auto& [asset, tags] : required.items()) {
        // The folder part of the key is cut off, since the loader takes the bare scene name.
        Scene* scene = BuiltScene(asset.substr(asset.find('/') + 1));
        for (const auto& tag : tags) {
            EXPECT_NE(scene->FindWithTag(tag.get<std::string>()), nullptr) << asset << ": " << tag;
        }
    }
    // The reader looks for both tags in every level; the list must name them for each level scene.
    for (const std::string& name : AssetNames("Scenes")) {
        // Scenes that are not levels, such as Home, do not have to be in the tag list.
        if (name.starts_with("Level_")) {
            // Must stop the test when the key is missing, because the const lookup on the next
            // line requires that it exists.
            ASSERT_TRUE(required.contains("Scenes/" + name)) << name;
            const auto& tags = required["Scenes/" + name];
            EXPECT_NE(std::find(tags.begin(), tags.end(), "CameraRoot"), tags.end()) << name;
            EXPECT_NE(std::find(tags.begin(), tags.end(), "UICamera"), tags.end()) << name;
        }
    }
}

TEST_F(ContentTest, TablesNameOnlyExistingAssets) {
    const Table entities(kAssets / "DataTables/Entity.txt");
    ASSERT_GT(entities.Size(), 0u);
    for (std::size_t i = 0; i < entities.Size(); ++i) {
        const std::string name = entities.Get(i, "AssetName");
        // Only the presence of the file is tested; whether it loads is the matter of the test for
        // all prefabs and scenes.
        EXPECT_TRUE(fs::exists(kAssets / "Prefabs" / (name + ".json"))) << "entity asset " << name;
    }
    // Both level tables name their scene in a column with the same header, so one loop serves
    // them.
    for (const char* table : {"DataTables/Level.txt", "DataTables/ChampionShipLevel.txt"}) {
        const Table levels(kAssets / table);
        ASSERT_GT(levels.Size(), 0u) << table;
        for (std::size_t i = 0; i < levels.Size(); ++i) {
            const std::string name = levels.Get(i, "AssetName");
            EXPECT_TRUE(fs::exists(kAssets / "Scenes" / (name + ".json"))) << table << ": scene " << name;
        }
    }
}

// The walkable area of a level, taken as centred on the world origin. The default has no size, so
// after a failed read no point with a positive margin counts as inside.
struct GroundArea {
    bool Disc = false;
    glm::vec2 Half{0.0f};  // half extents, or the radius in x for a disc
};

// Reports problems without stopping, since a fatal assertion cannot be used in a function that
// returns a value. When the ground or its mesh is missing, the caller gets the area with its
// default size.
GroundArea ReadGround(const Scene& scene) {
    GroundArea area;
    GameObject* ground = FindInScene(scene, "StaticObject/Ground");
    if (ground == nullptr) {
        ADD_FAILURE() << scene.Name() << ": no StaticObject/Ground";
        return area;
    }
    auto* nav = ground->GetComponent<NavGround>();
    EXPECT_TRUE(nav != nullptr && nav->Walkable) << scene.Name() << ": the ground is not walkable navigation ground";
    EXPECT_EQ(ground->Layer(), 8) << scene.Name() << ": the ground is not on layer Ground";
    auto* renderer = ground->GetComponent<MeshRenderer>();
    if (renderer == nullptr) {
        ADD_FAILURE() << scene.Name() << ": the ground has no mesh";
        return area;
    }
    // A cylinder seen from above is a disc; other primitives are treated as rectangles.
    area.Disc = renderer->Primitive == MeshPrimitive::Cylinder;
    // The mesh size holds full lengths, so a ground 40 wide reaches 20 to each side. The z length
    // goes into the y of the pair.
    area.Half = glm::vec2(renderer->Size.x, renderer->Size.z) * 0.5f;
    return area;
}

// True when a circle of radius `margin` around the point stays on the ground; height is ignored.
// With a half width of 20 and a margin of 6.5, x = 13.5 just fits and x = 14 does not.
bool Inside(const GroundArea& area, const glm::vec3& point, float margin) {
    if (area.Disc) {
        return glm::length(glm::vec2(point.x, point.z)) + margin <= area.Half.x;
    }
    return std::abs(point.x) + margin <= area.Half.x && std::abs(point.z) + margin <= area.Half.y;
}

TEST_F(ContentTest, LevelScenesCarryTheirSitesSpawnPointsAndCameras) {
    const Table layouts(kAssets / "Scenes/Layouts.txt");
    ASSERT_GT(layouts.Size(), 0u);
    for (std::size_t row = 0; row < layouts.Size(); ++row) {
        const std::string name = layouts.Get(row, "AssetName");
        SCOPED_TRACE(name);
        Scene* scene = BuiltScene(name);
        GameObject* sites = FindInScene(*scene, "TowerBuildNodes");
        ASSERT_NE(sites, nullptr);
        // Counts components anywhere below the sites, so it proves that the game's own building
        // parts are attached, not merely that nodes with the right names exist.
        const auto dinos = sites->GetComponentsInChildren<arena::DinoBuildComponent>(true);
        const auto cannons = sites->GetComponentsInChildren<arena::CannonBuildComponent>(true);
        EXPECT_EQ(static_cast<int>(dinos.size()), std::stoi(layouts.Get(row, "SiteCount")));
        EXPECT_EQ(cannons.size(), dinos.size());
        const int enemyCount = std::stoi(layouts.Get(row, "EnemyPointCount"));
        // A layout without enemy points does not need an EnemyNode at all.
        if (enemyCount > 0) {
            GameObject* points = FindInScene(*scene, "EnemyNode");
            ASSERT_NE(points, nullptr);
            EXPECT_EQ(static_cast<int>(points->GetComponentsInChildren<arena::EnemyProduceComppnent>(true).size()),
                      enemyCount);
        }
        for (const char* tag : {"MainCamera", "UICamera"}) {
            GameObject* camera = scene->FindWithTag(tag);
            ASSERT_NE(camera, nullptr) << tag;
            // The tag and the camera must sit on the same object; a camera on a child would not
            // count.
            EXPECT_NE(camera->GetComponent<platform::Camera>(), nullptr) << tag;
        }
    }
}

TEST_F(ContentTest, ArenaScenesMatchTheirLayouts) {
    const Table layouts(kAssets / "Scenes/Layouts.txt");
    ASSERT_GT(layouts.Size(), 0u);
    // Widest tower trigger turned by 45 degrees reaches 6.4 m from its centre; a crossbow's trigger 2 m.
    constexpr float kTowerReach = 6.5f;
    // These are radii around a centre, so two things are apart when their distance is at least the
    // sum of their reaches: 13 for two towers, 8.5 for a tower and a crossbow, 4 for two
    // crossbows.
    constexpr float kCrossbowReach = 2.0f;
    for (std::size_t row = 0; row < layouts.Size(); ++row) {
        const std::string name = layouts.Get(row, "AssetName");
        SCOPED_TRACE(name);
        const int siteCount = std::stoi(layouts.Get(row, "SiteCount"));
        const int enemyCount = std::stoi(layouts.Get(row, "EnemyPointCount"));
        Scene* scene = BuiltScene(name);
        ASSERT_GT(scene->RootCount(), 0u);

        GameObject* sites = FindInScene(*scene, "TowerBuildNodes");
        ASSERT_NE(sites, nullptr);
        const auto& children = sites->GetTransform().Children();
        // Counts the direct children, so a stray helper node under the sites fails the test even
        // when it carries no component.
        ASSERT_EQ(static_cast<int>(children.size()), siteCount);
        const GroundArea ground = ReadGround(*scene);
        std::vector<glm::vec3> towers;
        std::vector<glm::vec3> crossbows;
        for (Transform* site : children) {
            // Guards the calls of front() below, which are undefined on an empty list.
            ASSERT_FALSE(site->Children().empty());
            // Child 0 is the range circle the site scales to the tower's range.
            EXPECT_EQ(site->Children().front()->GetGameObject().Name(), "AttrackRange");
            EXPECT_NE(site->Children().front()->GetGameObject().GetComponent<MeshRenderer>(), nullptr);
            EXPECT_NE(site->Find("HideNode/Hammer"), nullptr);
            int cannons = 0;
            for (Transform* child : site->Children()) {
                if (child->GetGameObject().Name() == "CannonBuild") {
                    ++cannons;
                    // World positions are stored, as the crossbow hangs below its site and its
                    // local position would not compare with those of other sites.
                    crossbows.push_back(child->Position());
                }
            }
            // One crossbow for each site also keeps the two lists in step, so that index i means
            // the same site in both of them below.
            EXPECT_EQ(cannons, 1) << site->GetGameObject().Name();
            towers.push_back(site->Position());
        }
        for (std::size_t i = 0; i < towers.size(); ++i) {
            EXPECT_TRUE(Inside(ground, towers[i], kTowerReach)) << "site " << i + 1 << " leaves the ground";
            EXPECT_TRUE(Inside(ground, crossbows[i], kCrossbowReach)) << "crossbow " << i + 1 << " leaves the ground";
            // The inner loop visits all pairs, the site with itself included: a crossbow must stay
            // clear of its own tower too. Tower against tower and crossbow against crossbow leave
            // out i == j, where the distance is zero.
            for (std::size_t j = 0; j < towers.size(); ++j) {
                if (i != j) {
                    EXPECT_GE(glm::distance(towers[i], towers[j]), 2.0f * kTowerReach) << i + 1 << " and " << j + 1;
                }
                EXPECT_GE(glm::distance(crossbows[i], towers[j]), kTowerReach + kCrossbowReach)
                    << "crossbow " << i + 1 << " inside tower " << j + 1;
                if (i != j) {
                    EXPECT_GE(glm::distance(crossbows[i], crossbows[j]), 2.0f * kCrossbowReach);
                }
            }
        }

        GameObject* enemies = FindInScene(*scene, "EnemyNode");
        // A missing EnemyNode counts as zero points, which is right for a layout that asks for
        // none.
        const int spawnPoints = enemies ? static_cast<int>(enemies->GetTransform().Children().size()) : 0;
        EXPECT_EQ(spawnPoints, enemyCount);
        if (enemyCount > 0) {
            // The championship player starts at the origin: nothing may stand there.
            for (const auto& point : towers) {
                // Leaves a free circle of radius 1 around the origin: 6.5 + 1 = 7.5 from each
                // tower centre.
                EXPECT_GE(glm::length(point), kTowerReach + 1.0f);
            }
            for (Transform* point : enemies->GetTransform().Children()) {
                EXPECT_TRUE(Inside(ground, point->Position(), 1.0f)) << point->GetGameObject().Name();
            }
        }
    }
}

TEST_F(ContentTest, TowersHaveTwoBoxesAndOneModelPerLevel) {
    for (const char* name : {"Tower_Raptor", "Tower_Stego", "Tower_Rex"}) {
        SCOPED_TRACE(name);
        GameObject* tower = Prefab(name);
        ASSERT_NE(tower, nullptr);
        const auto boxes = BoxColliders(*tower);
        // Has to stop the test on a wrong count, because the next lines index both boxes.
        ASSERT_EQ(boxes.size(), 2u);
        // The order of the two boxes is part of the contract: exchanging them in the prefab fails
        // here, though both would still be present.
        EXPECT_TRUE(boxes[0]->IsTrigger()) << "the first box is the loading trigger";
        EXPECT_FALSE(boxes[1]->IsTrigger()) << "the second box is the body";
        EXPECT_NE(tower->GetComponentInChildren<NavMeshObstacle>(true), nullptr);

        GameObject* models = FindIn(*tower, "Tower");
        ASSERT_NE(models, nullptr);
        // Seven models stand for levels 0 to 6, the same range the loop over the archer groups
        // uses.
        ASSERT_EQ(models->GetTransform().Children().size(), 7u);
        for (Transform* model : models->GetTransform().Children()) {
            auto* renderer = model->GetGameObject().GetComponent<MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << model->GetGameObject().Name();
            // A single material is not enough, so the list needs at least two entries.
            EXPECT_GT(renderer->Materials.size(), 1u) << "the camp repaint needs a second slot";
            EXPECT_FALSE(model->Children().empty()) << "no build pieces in " << model->GetGameObject().Name();
        }
        GameObject* points = FindIn(*tower, "PositionNode");
        ASSERT_NE(points, nullptr);
        EXPECT_EQ(points->GetTransform().Children().size(), 7u);
        for (int level = 0; level < 7; ++level) {
            GameObject* group = FindIn(*tower, "ArcherGroup" + std::to_string(level));
            ASSERT_NE(group, nullptr) << level;
            // The foundation carries no archers; every built level at least one.
            EXPECT_EQ(group->GetTransform().Children().empty(), level == 0) << level;
        }
    }
}

TEST_F(ContentTest, HomeMapHasItsIslandsAndAnEmptyCastleRoot) {
    Scene* home = BuiltScene("Home");
    GameObject* land = FindInScene(*home, "HomePage/LevelMap/Land");
    ASSERT_NE(land, nullptr);
    const auto& islands = land->GetTransform().Children();
    // The count is asserted and the loop then ties the order to the names: child 0 has to be
    // Cylinder1 and child 26 Cylinder27, so moving an island in the list fails.
    ASSERT_EQ(islands.size(), 27u);
    for (std::size_t i = 0; i < islands.size(); ++i) {
        GameObject& island = islands[i]->GetGameObject();
        EXPECT_EQ(island.Name(), "Cylinder" + std::to_string(i + 1));
        auto* renderer = island.GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << island.Name();
        EXPECT_EQ(renderer->Materials.size(), 2u) << island.Name();
    }

    // The castle is rebuilt only when no child of the root is active, so the scene must leave it empty.
    GameObject* castleRoot = FindInScene(*home, "HomePage/CastleRoot");
    ASSERT_NE(castleRoot, nullptr);
    for (Transform* child : castleRoot->GetTransform().Children()) {
        // Children are allowed as long as they are switched off. This has to be tested before the
        // pieces are added below.
        EXPECT_FALSE(child->GetGameObject().ActiveSelf()) << child->GetGameObject().Name();
    }
    // Every item a castle level sinks is found below the root once the parts stand there.
    for (int part = 1; part <= 12; ++part) {
        char name[32];
        // The number is padded to two digits, so the names run from Castle_Piece01 to
        // Castle_Piece12; with 14 characters they fit the buffer easily.
        std::snprintf(name, sizeof(name), "Castle_Piece%02d", part);
        std::string error;
        // The pieces are placed under the castle root itself, so the searches below start from
        // there and reach into all twelve.
        ASSERT_NE(m_Loader.Instantiate(name, castleRoot->GetTransform(), &error), nullptr) << error;
    }
    const Table castle(kAssets / "DataTables/Castle.txt");
    for (std::size_t row = 0; row < castle.Size(); ++row) {
        // The column holds names separated by commas. An empty entry or a single "-" names no item
        // and is skipped.
        for (const std::string& item : Split(castle.Get(row, "GoDownItems"), ',')) {
            if (!item.empty() && item != "-") {
                EXPECT_NE(castleRoot->GetTransform().Find(item), nullptr) << item;
            }
        }
    }
}

TEST_F(ContentTest, AnimatorsHaveTheStatesTheGamePlays) {
    const std::vector<std::string> player = {"Ani_Idle", "Ani_Idle2",  "Ani_Run",      "Ani_Run2",
                                             "Ani_Hit",  "Ani_Attack", "Ani_Cheering", "Ani_Death"};
    const std::vector<std::string> melee = {"Ani_Idle", "Ani_Run", "Ani_Attack", "Ani_Death2", "Ani_Cheering"};
    const std::vector<std::string> archer = {"Ani_Idle", "Ani_Run", "Ani_Shoot", "Ani_Death2", "Ani_Cheering"};
    // Pairs each prefab with the states it must have. Prefabs of the same kind share a list, so a
    // state added to `melee` is demanded of Enemy_Melee and Enemy_Brute alike.
    std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Archer", {"Ani_IdelArrow", "Ani_Shoot"}},
        {"ArcherElite", {"Ani_IdelArrow", "Ani_Shoot"}},
        {"Enemy_Melee", melee},
        {"Enemy_Brute", melee},
        {"Enemy_Archer", archer},
        {"Enemy_ArcherElite", archer},
        {"MapRewardBox", {"Ani_Idle", "Ani_Open", "Ani_Stop"}},
    };
    // The sixteen player skins, 10001 to 10016, are added by number and must all have the full
    // player list.
    for (int skin = 10001; skin <= 10016; ++skin) {
        cases.emplace_back("Skin_" + std::to_string(skin), player);
    }
    for (const auto& [name, states] : cases) {
        GameObject* root = Prefab(name);
        ASSERT_NE(root, nullptr) << name;
        // The animator may sit on the root or deeper in the prefab; the one this search finds is
        // the one tested.
        auto* animator = root->GetComponentInChildren<Animator>(true);
        ASSERT_NE(animator, nullptr) << name;
        for (const std::string& state : states) {
            // Each missing state is reported on its own, so one run lists all the gaps of a
            // prefab.
            EXPECT_TRUE(animator->HasState(state)) << name << ": " << state;
        }
    }
}

}  // namespace
