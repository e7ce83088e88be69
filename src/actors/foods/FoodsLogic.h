#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "types/CampType.h"

namespace arena {

class IBuild;
class ILevelGuide;
class IFoodsCarrier;

// The durable record of one food: camp, look, where it was made or last lay, and its place in a stack. Its
// visible side is a FoodsEntity shown from it.
//
// Records are made with Create and owned by the FoodsManager, which frees one after the entity shown from it has
// hidden (and every record at match end). Keep a record only as long as the food it belongs to is shown.
class FoodsLogic {
public:
    static constexpr float DefaultHeight = 0.5f;  // height of one food in a stack [Units: m]

    // A free food with the user's food skin, shown at once lying on the ground (FoodsProduce).
    static FoodsLogic* Create(const glm::vec3& point);
    // A food stored on a build site, shown at once (FoodsOnBuild). The user's food skin when the site belongs to
    // Camp1, else the computer players' default look.
    static FoodsLogic* Create(const glm::vec3& point, IBuild* build);
    // Camp and look set, nothing shown yet: the caller shows it bound to a player or a tutorial marker.
    // foodId 0 is the user's food skin.
    static FoodsLogic* Create(const glm::vec3& point, arena::CampType camp, int foodId);

    FoodsLogic(const FoodsLogic&) = delete;
    FoodsLogic& operator=(const FoodsLogic&) = delete;
    ~FoodsLogic() = default;

    arena::CampType CampType = arena::CampType::Public;
    glm::vec3 CachedPos{0.0f};
    // Index in the stack that holds the food; -1 when in none.
    int SortIndex = -1;
    // The model takes the camp-coloured shared material.
    bool UsePublicMat = false;

    // id 0 is the user's chosen food skin. A missing DRFoods row logs " data is empty" and keeps the defaults.
    void InitData(int id);

    // Shown free (FoodsProduce) or, with a build, on that build (FoodsOnBuild); random yaw in [-30, 30) degrees.
    bool ShowRender();
    // Shown bound to its carrier (FoodsBuffProduce) with the given rotation.
    bool ShowRender(IFoodsCarrier* player, const glm::quat& rotation);
    // Shown bound to a tutorial marker (FoodsGuide) with the given rotation.
    bool ShowRender(ILevelGuide* guide, const glm::quat& rotation);

    float HandHeight() const { return _height * static_cast<float>(SortIndex); }
    float GetHeight() const { return _height; }
    void RefreshSortIndex(int index) { SortIndex = index; }
    void SaveRenderId(int id) { _renderId = id; }
    int GetRenderId() const { return _renderId; }
    int GetEntityId() const { return _entityId; }
    IBuild* GetBuild() const { return _build; }

    arena::CampType GetCampType() const { return CampType; }
    void SetCampType(arena::CampType campType) { CampType = campType; }

    // Takes the food out of the food manager's free list (when it is there).
    void RemoveAtManager();

private:
    friend class FoodsManager;
    explicit FoodsLogic(const glm::vec3& point) : CachedPos(point) {}

    bool Show(IBuild* build, IFoodsCarrier* player, ILevelGuide* guide, const glm::quat& rotation);

    int _renderId = 0;
    int _entityId = 0;
    float _height = DefaultHeight;
    IBuild* _build = nullptr;
};

}  // namespace arena
