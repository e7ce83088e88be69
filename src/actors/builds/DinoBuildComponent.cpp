/*
 * Turns the food delivered to a site into a level and brings the tower, the hammer scenery and the
 * crossbow site in line with it. InitGameData sets the site up from the game mode and requests the
 * tower, which the site holds only once SaveRender is called; until then the range and target
 * getters use fallbacks. Later changes enter through ChangeBuildCount, which limits the count and
 * has RefreshCurLevel work out the level and pass it on.
 */
#include "actors/builds/DinoBuildComponent.h"

#include <algorithm>
#include <numeric>

#include <glm/geometric.hpp>

#include "actors/builds/BuildConfig.h"
#include "actors/builds/BuildServices.h"
#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/DinoEntity.h"
#include "core/game/GameBase.h"
#include "data/DRDino.h"
#include "data/DRDinoBuildId.h"
#include "entity/DinoEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/MatManager.h"
#include "entity/MathUtility.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

template <typename Row>
const Row* FindRow(int id) {
    const auto* table = GameEntry::DataTable->GetDataTable<Row>();
    return table != nullptr ? table->GetDataRow(id) : nullptr;
}

}  // namespace

bool DinoBuildComponent::ReadFields(platform::ComponentFields& fields) {
    // An absent camp keeps its default. InitGameData later replaces both values with the game
    // mode's.
    if (fields.Has("_campType")) {
        fields.ReadEnum("_campType", _campType,
                        {{"Public", CampType::Public},
                         {"Camp1", CampType::Camp1},
                         {"Camp2", CampType::Camp2},
                         {"Camp3", CampType::Camp3},
                         {"Camp4", CampType::Camp4},
                         {"Camp5", CampType::Camp5},
                         {"Camp6", CampType::Camp6}});
    }
    fields.Read("DinoBuildId", DinoBuildId);
    return fields.Errors().empty();
}

void DinoBuildComponent::Start() {
    HideNode = GetTransform().Find("HideNode");
    Hammer = HideNode != nullptr ? HideNode->Find("Hammer") : nullptr;
}

void DinoBuildComponent::Update(float elapseSeconds) {
    if (CurLevel != 0 || Hammer == nullptr) {
        return;
    }
    glm::vec3 euler = Hammer->LocalEulerAngles();
    euler.y += HammerTurnSpeed * elapseSeconds;
    Hammer->SetLocalEulerAngles(euler);
}

void DinoBuildComponent::FindCannonAndCircle() {
    CannonBuildComponent = GetGameObject().GetComponentInChildren<::arena::CannonBuildComponent>(true);
    // The range circle has to be the site's first child, as it is found by position and not by
    // name.
    _attrackRange = GetTransform().GetChild(0);
    CircleMeshRenderer = _attrackRange != nullptr
                             ? _attrackRange->GetGameObject().GetComponentInChildren<platform::MeshRenderer>(true)
                             : nullptr;
    // InitGameData may come before Start has run, and RefreshCurLevel needs HideNode.
    if (HideNode == nullptr) {
        Start();
    }
}

void DinoBuildComponent::InitGameData(int index) {
    const GameBase* mode = CurrentGameMode();
    // Written directly: the crossbow site stays neutral until the site's camp next changes.
    _campType = mode != nullptr ? mode->GetDinoBuildCampType(index) : CampType::Public;
    DinoBuildId = mode != nullptr ? mode->GetDinoBuildId(index) : 0;
    // Level and counts are cleared before RefreshRender, which passes CurLevel on to the new
    // tower.
    CurLevel = 0;
    OldLevel = -1;
    CurbuildTotalCount = 0;
    CulLevelbuilCount = 0;
    CulLevelTotalbuilCount = 0;
    _cachedRender.Reset();
    FindCannonAndCircle();
    InitLevelExp();
    RefreshRender();
    RefreshMeshMat();
}

void DinoBuildComponent::InitLevelExp() {
    _LevelExp.clear();
    const DRDinoBuildId* build = FindRow<DRDinoBuildId>(DinoBuildId);
    if (build != nullptr) {
        for (int k = 0; k < build->LevelCount(); ++k) {
            const DRDino* dino = FindRow<DRDino>(build->GetLevelAt(k));
            // A missing row still adds an entry, so index k stays level k.
            _LevelExp.push_back(dino != nullptr ? dino->UpgradeCount() : 0);
        }
    }
    // With no build row the total is 0, and ChangeBuildCount then holds the count at 0.
    BuildTotalCount = std::accumulate(_LevelExp.begin(), _LevelExp.end(), 0);
}

void DinoBuildComponent::RefreshRender() {
    auto data = EntityDataFactory::DinoEntityData(DinoBuildId, GetTransform().Position(), CurLevel, this);
    if (data == nullptr) {
        return;
    }
    EntityExtension::ShowEntity(*GameEntry::Entity, DinoEntity::LogicTypeName, EntityGroups::Dino, 0, std::move(data));
}

void DinoBuildComponent::RefreshMeshMat() {
    if (CircleMeshRenderer == nullptr || CircleMeshRenderer->Materials.empty()) {
        return;
    }
    if (auto mat = MatManager::Instance().GetFoodsMat(_campType)) {
        CircleMeshRenderer->Materials[0] = *mat;
    }
}

void DinoBuildComponent::SaveRender(DinoEntity* render) {
    _cachedRender = LogicRef<DinoEntity>::From(render);
}

void DinoBuildComponent::SetCampType(CampType campType) {
    _campType = campType;
    // The crossbow asks its own site for the camp, so passing it on here changes the crossbow's
    // side too.
    if (CannonBuildComponent != nullptr) {
        CannonBuildComponent->SetCampType(campType);
    }
    RefreshMeshMat();
}

glm::vec3 DinoBuildComponent::GetearRandomPos() {
    const int a = MathUtility::Random(-5, 5);
    const int b = MathUtility::Random(-5, 5);
    glm::vec3 direction(static_cast<float>(a), 0.0f, static_cast<float>(b));
    // A zero draw has no direction; it gives the site's own position.
    if (a != 0 || b != 0) {
        // Only the direction is random, the distance is the full range: a draw of 3 and 4 gives
        // (0.6, 0, 0.8), which at range 5 is an offset of (3, 0, 4).
        direction = glm::normalize(direction);
    }
    return GetTransform().Position() + direction * GetAttrackRange();
}

float DinoBuildComponent::GetAttrackRange() {
    DinoEntity* tower = GetTowerRender();
    // A tower with range 8 gives 6; the default has nothing taken off.
    return tower != nullptr ? tower->AttrackRange() - 2.0f : DefaultRange;
}

float DinoBuildComponent::GetDinoRadius() {
    DinoEntity* tower = GetTowerRender();
    return tower != nullptr && tower->Data != nullptr ? tower->Data->ColliderSize.x : DefaultRange;
}

DinoEntity* DinoBuildComponent::GetTowerRender() const {
    return _cachedRender.Get();
}

platform::Transform* DinoBuildComponent::GetTarget() {
    DinoEntity* tower = GetTowerRender();
    return tower != nullptr ? tower->GetTarget() : &GetTransform();
}

void DinoBuildComponent::RefreshAttrackRange(float range) {
    if (_attrackRange != nullptr) {
        _attrackRange->SetLocalScale(glm::vec3(range));
    }
}

void DinoBuildComponent::ChangeBuildCount(int count) {
    // The inner max keeps the bounds in order, which std::clamp requires. With a total of 30 and
    // 28 stored, 5 more give 30 and the surplus is not kept.
    CurbuildTotalCount = std::clamp(CurbuildTotalCount + count, 0, std::max(BuildTotalCount, 0));
    RefreshCurLevel();
    if (count < 0 && CurLevel == 0) {
        // Any removal that leaves the site unbuilt runs the fall, even from level 0: the site turns neutral.
        if (DinoEntity* tower = GetTowerRender()) {
            tower->UpDataLevel(false);
        }
    }
}

// Walks the thresholds until the count is used up. With {5, 10, 20} and 12 food, 5 go into level 0
// and the other 7 fall short of 10, so the site is at level 1 with 7 of 10.
void DinoBuildComponent::RefreshCurLevel() {
    OldLevel = CurLevel;
    int remainder = CurbuildTotalCount;
    int before = 0;  // food counted into the levels below k
    int level = 0;
    int threshold = 0;
    for (std::size_t k = 0; k < _LevelExp.size(); ++k) {
        level = static_cast<int>(k);
        threshold = _LevelExp[k];
        remainder -= threshold;
        // An exact fit stays on the lower level: with a first threshold of 5, the fifth food gives
        // level 0 with 5 of 5, and the sixth gives level 1 with a count of 1.
        if (remainder <= 0 || k + 1 == _LevelExp.size()) {
            break;
        }
        before += threshold;
    }
    CurLevel = level;
    CulLevelbuilCount = CurbuildTotalCount - before;
    CulLevelTotalbuilCount = threshold;

    DinoEntity* tower = GetTowerRender();
    if (CurLevel > OldLevel) {
        if (tower != nullptr) {
            tower->UpDataLevel(true);
        }
        LevelUp();
    } else if (CurLevel < OldLevel && tower != nullptr) {
        tower->UpDataLevel(false);
    }
    // Runs on an unchanged level too, as the counts within it may have moved.
    if (tower != nullptr) {
        tower->UpDataRender();
    }
    if (HideNode != nullptr) {
        HideNode->GetGameObject().SetActive(CurLevel == 0);
    }
    // Repeated on each recount; the crossbow site ignores a show that follows another. With a show
    // level of 3, falling to 2 hides the crossbow and reaching 3 again asks for a new one.
    if (CannonBuildComponent != nullptr) {
        if (CurLevel < CannonBuildComponent->ShowLevel()) {
            HideCannonBuild();
        } else {
            ShowCannonBuild();
        }
    }
    if (_campType == CampType::Camp1 && CurLevel > 1) {
        BuildServices::Instance().Ads().SetIsLevelUp2();
    }
}

void DinoBuildComponent::ShowCannonBuild() {
    if (CannonBuildComponent != nullptr) {
        CannonBuildComponent->ShowRender();
    }
}

void DinoBuildComponent::HideCannonBuild() {
    if (CannonBuildComponent != nullptr) {
        CannonBuildComponent->HideRender();
    }
}

}  // namespace arena
