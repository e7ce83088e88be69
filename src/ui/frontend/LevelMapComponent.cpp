/*
 * Builds and refreshes the road of level islands each time Resume is called. Island(level) goes by
 * child order under the land node, so the road grows by appending copies in sequence. Resume works
 * through rewards, road, labels, camera, colours, boxes and passed paths, and later steps rely on
 * earlier ones. The path into the current level is laid with an animation and ends in that
 * island's arrival, while paths to passed levels appear at once. Tweens are created with the
 * component as owner, which lets OnDestroy stop them together.
 */
#include "ui/frontend/LevelMapComponent.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/camera/Camerafollow.h"
#include "core/level/LevelReader.h"
#include "data/DRMapRewardBox.h"
#include "entity/EntityExtension.h"
#include "entity/EntityTypeIds.h"
#include "entity/MapRewardEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "ui/frontend/CameraScrollComponent.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "ui/frontend/IslandNumber.h"
#include "ui/frontend/MapNodeCopy.h"
#include "ui/frontend/MapRewardBoxEntity.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// Logs a missing child and returns nullptr, leaving it to the callers to skip the work that needs
// the node.
platform::Transform* Child(platform::Transform& root, const char* name) {
    platform::Transform* found = root.Find(name);
    if (found == nullptr) {
        platform::Log::Error("The level map has no child '{0}'.", name);
    }
    return found;
}

// The index counts from 0, one below the level: index 0 gives -3, index 1 gives 15, and level 21
// (index 20) gives 357.
float IslandDepth(int index) {
    return LevelMapComponent::IslandSpacing * static_cast<float>(index) + LevelMapComponent::IslandDepthOffset;
}

// Ease in-out sine, used unclamped: past 1 the dots swing back towards the straight line.
float SwingX(float x) {
    // Gives 0.5 at x = 0.5 and 1 at x = 1, then falls again, to about 0.88 at x = 1.225.
    return -(std::cos(std::numbers::pi_v<float> * x) - 1.0f) / 2.0f;
}

bool Owns(const std::vector<ItemSetting>& items, int id) {
    return std::any_of(items.begin(), items.end(), [id](const ItemSetting& item) { return item.Id == id; });
}

// Resets scale and height along with visibility, so nothing of an earlier arrival animation stays
// on the ring.
void SetRing(platform::Transform& island, bool shown, float scale) {
    if (platform::Transform* ring = island.Find("Cylinder3")) {
        ring->SetLocalScale(glm::vec3(scale));
        glm::vec3 at = ring->LocalPosition();
        at.y = LevelMapComponent::RingRestHeight;
        ring->SetLocalPosition(at);
        ring->GetGameObject().SetActive(shown);
    }
}

void SetHeight(platform::Transform& node, float y) {
    glm::vec3 at = node.LocalPosition();
    at.y = y;
    node.SetLocalPosition(at);
}

}  // namespace

bool LevelMapComponent::ReadFields(platform::ComponentFields& fields) {
    fields.Read("CameraOffsetZ", CameraOffsetZ);
    fields.Read("PositionCount", PositionCount);
    fields.ReadColor("GreenMaterial", GreenMaterial);
    fields.ReadColor("YellowMaterial", YellowMaterial);
    fields.ReadColor("RedMaterial", RedMaterial);
    fields.Read("StartLevel", StartLevel);
    fields.Read("EndLevel", EndLevel);
    // With fewer than 2 the dot loop in DrawPath would never run; the floor of 2 leaves one dot
    // per path.
    if (PositionCount < 2) {
        fields.Error("field 'PositionCount': must be 2 or more");
        PositionCount = 2;
    }
    return true;
}

void LevelMapComponent::Awake() {
    platform::Transform& own = GetTransform();
    _cameraNode = Child(own, "MapCameraNode");
    _landNode = Child(own, "Land");
    _pathNode = Child(own, "Paths");
    _rewardBoxNode = Child(own, "RewardBox");
    _cloudNode = Child(own, "Cloud");
    if (platform::Transform* dot = Child(own, "PathDot")) {
        _pathDot = &dot->GetGameObject();
    }
    if (_landNode == nullptr) {
        return;
    }
    // Starts at 1, so the first island keeps the place the layout gave it. The others keep only
    // their sideways offset and take the depth that GrowRoad also uses, which makes copies
    // continue the same spacing.
    for (std::size_t i = 1; i < _landNode->ChildCount(); ++i) {
        platform::Transform& island = *_landNode->GetChild(i);
        island.SetLocalPosition(
            glm::vec3(island.LocalPosition().x, IslandRestHeight, IslandDepth(static_cast<int>(i))));
    }
}

void LevelMapComponent::OnDestroy() {
    // Every tween of the map (dots, arrivals, rings) is the map's own, so none outlives the islands it moves.
    if (GameEntry::Tween != nullptr) {
        GameEntry::Tween->Kill(this);
    }
}

int LevelMapComponent::GetNewLevel() const {
    return GameEntry::User->GetUILevelId();
}

// The level before the current one, but at least 1: level 5 gives 4, while levels 2 and 1 both
// give 1.
int LevelMapComponent::GetOldLevel() const {
    return std::max(GetNewLevel() - 1, 1);
}

int LevelMapComponent::IslandCount() const {
    return _landNode != nullptr ? static_cast<int>(_landNode->ChildCount()) : 0;
}

platform::Transform* LevelMapComponent::Island(int level) const {
    if (_landNode == nullptr || level < 1 || level > IslandCount()) {
        return nullptr;
    }
    return _landNode->GetChild(static_cast<std::size_t>(level - 1));
}

CameraScrollComponent* LevelMapComponent::Scroll() const {
    if (_homeBottomMenu == nullptr || _homeBottomMenu->LevelMapTouchTransform == nullptr) {
        return nullptr;
    }
    return _homeBottomMenu->LevelMapTouchTransform->GetGameObject().GetComponent<CameraScrollComponent>();
}

// The menu has to be stored first, because Scroll reaches the scroll component through it.
// GrowRoad must come before the steps that look up islands, and PointCamera before
// DrawPassedPaths: whichever draws the path into the new level first decides whether it is
// animated.
void LevelMapComponent::Resume(HomeBottomMenu* menu) {
    _homeBottomMenu = menu;
    const int newLevel = GetNewLevel();
    const int oldLevel = GetOldLevel();
    BuildRewardList();
    GrowRoad(oldLevel);
    LabelIslands();
    PointCamera(oldLevel, newLevel);
    ColourIslands(newLevel);
    ShowRewardBoxes();
    DrawPassedPaths(newLevel);
}

void LevelMapComponent::BuildRewardList() {
    _rewardList.clear();
    const auto* table = GameEntry::DataTable->GetDataTable<DRMapRewardBox>();
    if (table == nullptr) {
        platform::Log::Error("The level map finds no MapRewardBox table.");
        return;
    }
    const UserSetting& user = GameEntry::User->Data();
    for (const DRMapRewardBox* row : table->GetAllDataRows()) {
        MapReward reward;
        reward.Level = row->Level();
        reward.ItemId = row->Id();
        reward.CoinCount = row->Coin();
        const int id = row->Id();
        // A reward counts as opened when its id is among the claimed map rewards or when the
        // player already owns an item with that id as a skin, helmet or brick.
        reward.Opened = std::find(user.MapRewards.begin(), user.MapRewards.end(), id) != user.MapRewards.end() ||
                        Owns(user.PlayerSkinInfo, id) || Owns(user.HelmetList, id) || Owns(user.BricksList, id);
        _rewardList.push_back(reward);
    }
}

void LevelMapComponent::GrowRoad(int oldLevel) {
    if (_landNode == nullptr) {
        return;
    }
    const int reach = oldLevel + LevelsAhead;
    int n = IslandCount();
    // Growth goes to a whole multiple of 27 strictly above the reach. With old level 20 the reach
    // is 30, so a road of 27 islands grows to 54. A road that is long enough gets the target 27,
    // which ends the loop at once.
    const int target =
        n >= reach ? IslandTemplates : (reach / IslandTemplates + 1) * IslandTemplates;  // next multiple above
    // The second condition keeps the copying from starting until the full set of templates is
    // there to take from.
    while (n < target && n >= IslandTemplates) {
        // Templates repeat in order: the island at index 27 copies child 0 and is named
        // Cylinder28, after its level.
        const platform::GameObject& source =
            _landNode->GetChild(static_cast<std::size_t>(n % IslandTemplates))->GetGameObject();
        platform::GameObject& copy = MapNodeCopy::Copy(source, *_landNode, platform::Format("Cylinder{0}", n + 1));
        platform::Transform& island = copy.GetTransform();
        island.SetLocalPosition(glm::vec3(island.LocalPosition().x, IslandRestHeight, IslandDepth(n)));
        // The copy starts in the colours of a level ahead, since ColourIslands later repaints
        // passed islands but skips the current one.
        Paint(island, YellowMaterial, RedMaterial);
        ++n;
    }
    // The end follows the reach, not the number of islands, so cloud and scroll limit move on even
    // when nothing was copied. A reach of 30 puts the cloud at 540 and the limit at 497.
    const float end = IslandSpacing * static_cast<float>(reach);
    if (_cloudNode != nullptr) {
        _cloudNode->SetLocalPosition(glm::vec3(0.0f, CloudHeight, end));
    }
    if (CameraScrollComponent* scroll = Scroll()) {
        scroll->SetMaxRange(end - ScrollEndMargin);
    }
}

void LevelMapComponent::LabelIslands() {
    for (int level = 1; level <= IslandCount(); ++level) {
        IslandNumber::Show(*Island(level), level);
    }
    for (int level = 2; level <= IslandCount(); ++level) {
        platform::Transform& island = *Island(level);
        platform::Transform* label = island.Find("LevelLabel");
        if (label == nullptr) {
            continue;
        }
        if (auto* text = label->GetGameObject().GetComponent<platform::TextMesh>()) {
            text->Text = std::to_string(level);
        }
        // Tips the label by 90 degrees and cancels the island's own turn about y, so an island
        // turned by 30 gets a label at -30.
        const glm::vec3 turn = island.LocalEulerAngles();
        label->SetLocalEulerAngles(glm::vec3(turn.x + 90.0f, -turn.y, turn.z));
    }
}

void LevelMapComponent::PointCamera(int oldLevel, int newLevel) {
    if (newLevel >= 2) {
        platform::Transform* from = Island(oldLevel);
        platform::Transform* to = Island(newLevel);
        CameraScrollComponent* scroll = Scroll();
        if (from != nullptr && to != nullptr && scroll != nullptr) {
            // Turns the island's depth into a share of the scroll range, so GrowRoad has to set
            // the limit beforehand. With Max 497 and Min 0, level 21 at depth 357 gives about
            // 0.72.
            scroll->SetScrollValue(to->LocalPosition().z / (std::abs(scroll->Max) + std::abs(scroll->Min)));
        }
        if (oldLevel != newLevel) {
            DrawPath(from, to, newLevel, true);
        }
    }
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->SetTarget(_cameraNode);
        rig->SetViewPort(ViewPort::MapView);
    }
}

void LevelMapComponent::ColourIslands(int newLevel) {
    for (int level = 1; level <= IslandCount(); ++level) {
        // The current island's height and ring belong to its arrival animation; resetting them
        // here would undo it on every resume.
        if (level == newLevel) {
            continue;
        }
        platform::Transform& island = *Island(level);
        SetHeight(island, IslandRestHeight);
        SetRing(island, false, 1.0f);
        if (level < newLevel) {
            Paint(island, GreenMaterial, GreenMaterial);
        } else {
            Paint(island, YellowMaterial, RedMaterial);
        }
    }
}

void LevelMapComponent::ShowRewardBoxes() {
    if (RewardBoxGenerated || _rewardBoxNode == nullptr) {
        return;
    }
    // Raised before the checks below, so this pass is made once even if it stops early. An active
    // child means boxes already stand there, and no second set is added.
    RewardBoxGenerated = true;
    for (const platform::Transform* child : _rewardBoxNode->Children()) {
        if (child->GetGameObject().ActiveSelf()) {
            return;
        }
    }
    for (int level = 1; level <= IslandCount(); ++level) {
        // The first table row for a level wins, which gives an island one box at most.
        const auto reward = std::find_if(_rewardList.begin(), _rewardList.end(),
                                         [level](const MapReward& r) { return r.Level == level; });
        if (reward == _rewardList.end()) {
            continue;
        }
        auto data = std::make_shared<MapRewardEntityData>(EntityTypeIds::MapRewardBox);
        data->Level = level;
        data->Parent = Island(level);
        data->Opened = reward->Opened;
        data->ShopItemId = reward->ItemId;
        EntityExtension::ShowDefaultEntity<MapRewardBoxEntity>(*GameEntry::Entity, std::move(data));
    }
}

void LevelMapComponent::DrawPassedPaths(int newLevel) {
    // Up to level 2 the only path is the one PointCamera has laid. At level 4 the loop lays the
    // paths into 2 and 3; its call for 4 ends in DrawPath, where that path is already recorded.
    if (newLevel - 1 <= 1) {
        return;
    }
    // The path into the new level was laid (animated) with the camera; the quiet ones lead to the passed islands.
    for (int t = 1; t <= newLevel - 1; ++t) {
        if (platform::Transform* island = Island(t)) {
            Paint(*island, GreenMaterial, GreenMaterial);
        }
        DrawPath(Island(t), Island(t + 1), t + 1, false);
    }
}

// Lays the dots from one island to the next; level is the one the path leads into and serves as
// the key for drawing it once. A missing node, or two islands at the same position, returns before
// the path is recorded, so a later resume can try again.
void LevelMapComponent::DrawPath(platform::Transform* from, platform::Transform* to, int level, bool animated) {
    if (from == nullptr || to == nullptr || _pathNode == nullptr || _pathDot == nullptr) {
        return;
    }
    const glm::vec3 a = from->LocalPosition();
    const glm::vec3 b = to->LocalPosition();
    if (a == b || _pathsDrawn.count(level) != 0) {
        return;
    }
    _pathsDrawn.insert(level);
    // Read before PlayArrival marks the level as played, so the dots and the island animate
    // together.
    const bool grow = animated && !LevelAnimationPlayed(level);
    const float count = static_cast<float>(PositionCount);
    // With 8 positions this makes dots 1 to 7, leaving out both ends.
    for (int i = 1; i < PositionCount; ++i) {
        const std::string name = platform::Format("path{0}_{1}", level, i);
        if (_pathNode->Find(name) != nullptr) {
            continue;
        }
        platform::GameObject& dot = MapNodeCopy::Copy(*_pathDot, *_pathNode, name);
        dot.SetActive(true);
        const float step = static_cast<float>(i) / count;
        platform::Transform* at = &dot.GetTransform();
        // Depth advances evenly from 1 past the first island while x swings over. From level 4 at
        // depth 51 to level 5 at 69, dot 4 of 8 lies at 60.5, half way, but about 79 percent
        // across.
        at->SetLocalPosition(
            glm::vec3(a.x + (b.x - a.x) * SwingX(1.4f * step), DotHeight, (a.z + 1.0f) + (b.z - (a.z + 1.0f)) * step));
        if (!grow) {
            at->SetLocalScale(glm::vec3(1.0f));
            continue;
        }
        at->SetLocalScale(glm::vec3(0.0f));
        auto get = [at] { return at->LocalScale(); };
        auto set = [at](const glm::vec3& s) { at->SetLocalScale(s); };
        platform::SequencePtr show = GameEntry::Tween->CreateSequence(this);
        // The dot's share of the path is also its delay in seconds, so the dots appear one after
        // another: dot 4 of 8 waits 0.5.
        show->AppendInterval(step);
        show->Append(std::make_shared<platform::ValueTween<glm::vec3>>(get, set, glm::vec3(1.0f), DotGrowTime));
        show->Append(std::make_shared<platform::PunchTween>(get, set, glm::vec3(DotPunch), DotPunchTime,
                                                            std::max(2, PositionCount - i), 1.0f));
    }
    if (!animated) {
        RestIsland(*to, level);
    } else if (!LevelAnimationPlayed(level)) {
        PlayArrival(*to, level);
    }
}

void LevelMapComponent::RestIsland(platform::Transform& island, int level) {
    SetHeight(island, IslandRestHeight);
    // The ring marks the level to play; a passed island keeps it off.
    SetRing(island, level == GetNewLevel(), 1.0f);
}

void LevelMapComponent::PlayArrival(platform::Transform& island, int level) {
    SetRing(island, false, RingStartScale);
    // Marked at the start rather than at the end, so the level already counts as played while the
    // island is still moving.
    _levelAnimationPlayed[level] = true;
    platform::Transform* target = &island;
    const glm::vec3 start = island.LocalPosition();
    // A linear path through the heights, the island rising out of the sea and settling.
    const std::vector<float> heights = {start.y, -0.8f, -5.0f, -3.2f, -2.8f};
    // Spreads t evenly over the four stretches between the heights. At t = 0.6 the position is
    // 2.4, so the island is 0.4 of the way from -5.0 to -3.2, at -4.28. The cap on k lets t = 1
    // end on the last height without reading past it.
    auto along = [target, heights](const float& t) {
        const float segments = static_cast<float>(heights.size() - 1);
        const float at = std::clamp(t, 0.0f, 1.0f) * segments;
        const auto k = std::min(static_cast<std::size_t>(at), heights.size() - 2);
        const float f = at - static_cast<float>(k);
        SetHeight(*target, heights[k] + (heights[k + 1] - heights[k]) * f);
    };
    platform::SequencePtr arrive = GameEntry::Tween->CreateSequence(this);
    arrive->AppendInterval(ArrivalDelay);
    // Getter and setter share this value on the heap because the tween runs on after the function
    // has returned.
    auto progress = std::make_shared<float>(0.0f);
    arrive->Append(std::make_shared<platform::ValueTween<float>>([progress] { return *progress; },
                                                                 [progress, along](const float& t) {
                                                                     *progress = t;
                                                                     along(t);
                                                                 },
                                                                 1.0f, ArrivalRiseTime));
    // Runs once the rise is over, 1.7 seconds after the start, and shrinks the ring from scale 3
    // to 1 in another 0.3. The island stays at -2.8 until a resume finds its level passed and
    // ColourIslands lowers it to -6.8.
    arrive->AppendCallback([this, target] {
        platform::Transform* ring = target->Find("Cylinder3");
        if (ring == nullptr) {
            return;
        }
        ring->GetGameObject().SetActive(true);
        GameEntry::Tween
            ->To<glm::vec3>(
                this, [ring] { return ring->LocalScale(); }, [ring](const glm::vec3& s) { ring->SetLocalScale(s); },
                glm::vec3(1.0f), RingShrinkTime)
            ->SetEase(platform::Ease::InOutSine);
    });
}

void LevelMapComponent::Paint(platform::Transform& island, const glm::vec4& first, const glm::vec4& second) const {
    auto* mesh = island.GetGameObject().GetComponent<platform::MeshRenderer>();
    if (mesh == nullptr) {
        return;
    }
    // Both slots are written below, so the list must hold exactly two entries, however many the
    // mesh had.
    mesh->Materials.resize(2);
    mesh->Materials[0] = first;
    mesh->Materials[1] = second;
}

}  // namespace arena
