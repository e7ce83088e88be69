#pragma once

#include <map>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace arena {

class CameraScrollComponent;
class HomeBottomMenu;

// The level map of the home page: a road of numbered islands, one per level, joined by dotted paths, coloured by
// progress (passed green, ahead yellow and red), with reward boxes beside some of them. Each resume grows the road
// ten levels past the player, points the camera at the level to play and brings that island in the first time.
class LevelMapComponent : public platform::Component {
public:
    struct MapReward {
        int Level = 0;
        bool Opened = false;
        glm::vec3 IslandPosition{0.0f};
        int ItemId = 0;
        int CoinCount = 0;
    };

    // The road: island i (level i + 1) stands at depth IslandSpacing * i + IslandDepthOffset. [Units: m]
    static constexpr float IslandSpacing = 18.0f;
    static constexpr float IslandDepthOffset = -3.0f;
    static constexpr float IslandRestHeight = -6.8f;  // [Units: m]
    static constexpr int IslandTemplates = 27;        // islands in the layout, copied in turn as the road grows
    static constexpr int LevelsAhead = 10;            // the road reaches this many levels past the old level
    static constexpr float ScrollEndMargin = 43.0f;   // [Units: m] the scroll stops short of the road's end
    static constexpr float CloudHeight = 10.0f;       // [Units: m]
    static constexpr float DotHeight = -2.0f;         // [Units: m]
    static constexpr float RingRestHeight = 1.0f;     // [Units: m]
    static constexpr float RingStartScale = 3.0f;
    static constexpr float ArrivalDelay = 1.0f;     // [Units: s]
    static constexpr float ArrivalRiseTime = 0.7f;  // [Units: s]
    static constexpr float RingShrinkTime = 0.3f;   // [Units: s]
    static constexpr float DotGrowTime = 0.2f;      // [Units: s]
    static constexpr float DotPunch = 0.3f;
    static constexpr float DotPunchTime = 1.0f;  // [Units: s]

    float CameraOffsetZ = -27.0f;
    int PositionCount = 8;  // [Limit: >= 2] a path has PositionCount - 1 dots
    glm::vec4 GreenMaterial{0.263f, 0.82f, 0.31f, 1.0f};
    glm::vec4 YellowMaterial{1.0f, 0.824f, 0.227f, 1.0f};
    glm::vec4 RedMaterial{1.0f, 0.29f, 0.29f, 1.0f};
    bool RewardBoxGenerated = false;
    int StartLevel = 0;
    int EndLevel = 0;

    void Resume(HomeBottomMenu* menu);
    int GetNewLevel() const;
    int GetOldLevel() const;

    // The island of a level (1 and up), or nullptr past the road's end.
    platform::Transform* Island(int level) const;
    int IslandCount() const;
    const std::vector<MapReward>& RewardList() const { return _rewardList; }
    bool LevelAnimationPlayed(int level) const { return _levelAnimationPlayed.count(level) != 0; }
    platform::Transform* PathNode() const { return _pathNode; }
    platform::Transform* RewardBoxNode() const { return _rewardBoxNode; }
    HomeBottomMenu* Menu() const { return _homeBottomMenu; }

    bool ReadFields(platform::ComponentFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildRewardList();
    void GrowRoad(int oldLevel);
    void LabelIslands();
    void PointCamera(int oldLevel, int newLevel);
    void ColourIslands(int newLevel);
    void ShowRewardBoxes();
    void DrawPassedPaths(int newLevel);
    void DrawPath(platform::Transform* from, platform::Transform* to, int level, bool animated);
    void RestIsland(platform::Transform& island, int level);
    void PlayArrival(platform::Transform& island, int level);
    void Paint(platform::Transform& island, const glm::vec4& first, const glm::vec4& second) const;
    CameraScrollComponent* Scroll() const;

    platform::Transform* _cameraNode = nullptr;
    platform::Transform* _landNode = nullptr;
    platform::Transform* _pathNode = nullptr;
    platform::Transform* _rewardBoxNode = nullptr;
    platform::Transform* _cloudNode = nullptr;
    platform::GameObject* _pathDot = nullptr;
    std::map<int, bool> _levelAnimationPlayed;
    // Levels whose path in has been laid: a path is drawn once, so its island is set down once, not again at every
    // resume over the state the colours and the arrival gave it.
    std::set<int> _pathsDrawn;
    HomeBottomMenu* _homeBottomMenu = nullptr;
    std::vector<MapReward> _rewardList;
};

}  // namespace arena
