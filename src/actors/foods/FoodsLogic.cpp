/*
 * Makes food records and turns them into visible entities. Each Create hands its new record to
 * FoodsManager for ownership, then InitData copies the entity id, stack height and material flag
 * out of the DRFoods table. The ShowRender overloads all end in Show, which packs position,
 * rotation and at most one binding (site, carrier or marker) into a FoodEntityData and asks the
 * entity manager for a FoodsEntity. InitData has to run before Show, because Show builds that data
 * from the entity id.
 */
#include "actors/foods/FoodsLogic.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include "actors/common/IBuild.h"
#include "actors/common/ICampType.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsManager.h"

#include "actors/foods/IFoodsCarrier.h"
#include "core/DataManager.h"
#include "data/DRFoods.h"
#include "data/DataTableHelper.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/FoodEntityData.h"
#include "entity/MathUtility.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// Free and site-bound foods lie at a random yaw in [-30, 30) degrees.
constexpr int kYawRange = 30;

// Without a user component this yields 0, and InitData then looks up row 0 itself; it does not
// resolve the id a second time.
int UserFoodsSkin() {
    return GameEntry::User != nullptr ? GameEntry::User->GetPlayeFoodsSkinID() : 0;
}

}  // namespace

FoodsLogic* FoodsLogic::Create(const glm::vec3& point) {
    FoodsLogic* logic = FoodsManager::Instance().Adopt(std::unique_ptr<FoodsLogic>(new FoodsLogic(point)));
    logic->InitData(0);
    logic->ShowRender();
    return logic;
}

FoodsLogic* FoodsLogic::Create(const glm::vec3& point, IBuild* build) {
    FoodsLogic* logic = FoodsManager::Instance().Adopt(std::unique_ptr<FoodsLogic>(new FoodsLogic(point)));
    logic->_build = build;
    // The camp is found by a cross-cast, so a null site, or one that is no ICampType, counts as
    // Public and gets the default look.
    auto* campOwner = dynamic_cast<ICampType*>(build);
    const arena::CampType camp = campOwner != nullptr ? campOwner->GetCampType() : arena::CampType::Public;
    logic->CampType = camp;
    logic->InitData(camp == arena::CampType::Camp1 ? 0 : DataManager::Instance().FoodsDefaultID);
    logic->ShowRender();
    return logic;
}

FoodsLogic* FoodsLogic::Create(const glm::vec3& point, arena::CampType camp, int foodId) {
    FoodsLogic* logic = FoodsManager::Instance().Adopt(std::unique_ptr<FoodsLogic>(new FoodsLogic(point)));
    logic->CampType = camp;
    logic->InitData(foodId);
    return logic;
}

void FoodsLogic::InitData(int id) {
    if (id == 0) {
        id = UserFoodsSkin();
    }
    const DRFoods* row = DataTableHelper::GetFooodsData(id);
    if (row == nullptr) {
        platform::Log::Warning(" data is empty");
        return;
    }
    _entityId = row->EntityId();
    _height = row->ModuleHeight();
    UsePublicMat = row->UsePublicMat();
}

bool FoodsLogic::ShowRender() {
    const float yaw = static_cast<float>(MathUtility::Random(-kYawRange, kYawRange));
    // _build is null unless the record was created for a site, so this one call serves both free
    // and stored food.
    return Show(_build, nullptr, nullptr, platform::Transform::EulerToQuat(glm::vec3(0.0f, yaw, 0.0f)));
}

bool FoodsLogic::ShowRender(IFoodsCarrier* player, const glm::quat& rotation) {
    return Show(nullptr, player, nullptr, rotation);
}

bool FoodsLogic::ShowRender(ILevelGuide* guide, const glm::quat& rotation) {
    return Show(nullptr, nullptr, guide, rotation);
}

bool FoodsLogic::Show(IBuild* build, IFoodsCarrier* player, ILevelGuide* guide, const glm::quat& rotation) {
    if (GameEntry::Entity == nullptr) {
        platform::Log::Error("A food cannot be shown: there is no entity manager.");
        return false;
    }
    auto data = std::make_shared<FoodEntityData>(_entityId);
    data->SetName("Foods");
    data->Build = build;
    data->Logic = this;
    data->PlayerEntity = LogicRef<IFoodsCarrier>::From(player);
    data->GuideNode = guide;
    data->SetPosition(CachedPos);
    data->SetRotation(rotation);
    // The id has to be read before the next statement moves data away.
    // FoodsManager::ClearAllCached later uses it to ask whether this food is still shown or
    // loading.
    SaveRenderId(data->Id());
    return EntityExtension::ShowDefaultEntity<FoodsEntity>(*GameEntry::Entity, std::move(data), EntityGroups::Foods);
}

void FoodsLogic::RemoveAtManager() {
    FoodsManager::Instance().RemoveFoodLogic(this);
}

}  // namespace arena
