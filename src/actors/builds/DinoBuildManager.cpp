/*
 * Keeps the list of build sites and answers questions about them by camp, level and distance.
 * Sites are added through SaveDinoComponent, and Update re-orders them on a short timer. Most camp
 * lookups go through FirstOfCamp, so their answer depends on that order. The pointers are
 * borrowed: ClearAllCached drops them without destroying the sites.
 */
#include "actors/builds/DinoBuildManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "actors/builds/BuildConfig.h"
#include "actors/builds/BuildServices.h"
#include "actors/builds/DinoBuildComponent.h"
#include "entity/MathUtility.h"
#include "entity/RandomPosTools.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// Where the local player starts in the tutorial level.
constexpr glm::vec3 kGuideStartPos(-18.5f, -30.0f, 0.0f);
constexpr float kGuideOffsetHeight = -30.0f;

}  // namespace

void DinoBuildManager::SaveDinoComponent(DinoBuildComponent* site) {
    if (site != nullptr) {
        // Duplicates are not filtered, and a new site stays at the end of the order until the next
        // sort.
        DinoComponents.push_back(site);
    }
}

void DinoBuildManager::SaveDinoComponent(const std::vector<DinoBuildComponent*>& sites) {
    for (DinoBuildComponent* site : sites) {
        SaveDinoComponent(site);
    }
}

void DinoBuildManager::ClearAllCached() {
    DinoComponents.clear();
    LastDinoBuild = TransformRef();
    // A full timer lets the first running frame of the next match sort at once.
    rankRefreshIntervalAdd = rankRefreshInterval;
}

void DinoBuildManager::Update(float elapseSeconds) {
    if (CurrentGameState() != GameState::Start) {
        return;
    }
    rankRefreshIntervalAdd += elapseSeconds;
    if (rankRefreshIntervalAdd < rankRefreshInterval) {
        return;
    }
    // The overshoot is dropped, not carried over. Between sorts the order can lag behind the real
    // counts, and sites with equal counts may swap places because std::sort is not stable.
    rankRefreshIntervalAdd = 0.0f;
    std::sort(DinoComponents.begin(), DinoComponents.end(),
              [](const DinoBuildComponent* a, const DinoBuildComponent* b) {
                  return a->CurbuildTotalCount > b->CurbuildTotalCount;
              });
}

DinoBuildComponent* DinoBuildManager::FirstOfCamp(CampType camp) const {
    for (DinoBuildComponent* site : DinoComponents) {
        if (site->GetCampType() == camp) {
            return site;
        }
    }
    return nullptr;
}

// The check is passed on only when the camp has no site left; Championships matches are left out
// of it.
void DinoBuildManager::CheckPlayerDeath(CampType camp) {
    if (FirstOfCamp(camp) != nullptr || CurrentGameType() == GameType::Championships) {
        return;
    }
    BuildServices::Instance().Actors().CheckPlayerDeath(camp);
}

// A camp without a site gets the world origin, which callers cannot tell from a site standing
// there.
glm::vec3 DinoBuildManager::GetSameCampPos(CampType camp) const {
    const DinoBuildComponent* site = FirstOfCamp(camp);
    return site != nullptr ? site->GetTransform().Position() : glm::vec3(0.0f);
}

float DinoBuildManager::GetDinoRadius(CampType camp) const {
    DinoBuildComponent* site = FirstOfCamp(camp);
    return site != nullptr ? site->GetDinoRadius() : DinoBuildComponent::DefaultRange;
}

glm::vec3 DinoBuildManager::GetSameCampPlayerPos(CampType camp, float range) const {
    const UserComponent* user = GameEntry::User;
    const bool guide = user->IsLevelGuide();
    if (guide && user->GetUILevelId() == 0 && camp == CampType::Camp1) {
        return kGuideStartPos;
    }
    const float x = MathUtility::Random(-1.0f, 1.0f);
    const float z = MathUtility::Random(-1.0f, 1.0f);
    glm::vec3 offset(x, 0.0f, z);
    // Normalizing a zero vector would divide by zero, so that draw keeps a zero offset and lands
    // on the site itself.
    if (x != 0.0f || z != 0.0f) {
        offset = glm::normalize(offset);
    }
    offset *= range;
    if (guide) {
        // Set after the scaling so the height is not multiplied by the range. For a draw of (0.3,
        // 0.4) and a range of 5, the offset is (3, 0, 4), or (3, -30, 4) in the tutorial.
        offset.y = kGuideOffsetHeight;
    }
    if (const DinoBuildComponent* site = FirstOfCamp(camp)) {
        return site->GetTransform().Position() + offset;
    }
    // With no site to stand beside, the offset and the range are ignored.
    return RandomPosTools::Instance().GetPos();
}

bool DinoBuildManager::HasUpGradeBuild(CampType camp) const {
    return FirstOfCamp(camp) != nullptr;
}

// True when no site of the camp is above the given level: for sites at 1 and 2, level 2 passes and
// level 1 does not. A camp without sites passes too.
bool DinoBuildManager::CurDinoIsMaxLevelInCamp(int level, CampType camp) const {
    return std::none_of(DinoComponents.begin(), DinoComponents.end(), [&](DinoBuildComponent* site) {
        return site->GetCampType() == camp && site->CurLevel > level;
    });
}

// A result of 0 means either no site or sites still at level 0.
int DinoBuildManager::GetMaxDinoLevelInCamp(CampType camp) const {
    int best = 0;
    for (DinoBuildComponent* site : DinoComponents) {
        if (site->GetCampType() == camp) {
            best = std::max(best, site->CurLevel);
        }
    }
    return best;
}

DinoBuildComponent* DinoBuildManager::GetCanUpGradeBuild(CampType camp) const {
    return FirstOfCamp(camp);
}

bool DinoBuildManager::CanUnlockBuild() const {
    return FirstOfCamp(CampType::Public) != nullptr;
}

DinoBuildComponent* DinoBuildManager::GetCanUnlockBuild() const {
    return FirstOfCamp(CampType::Public);
}

void DinoBuildManager::ClearDeathPlayerDino(CampType camp) {
    // A copy: emptying a site may change camps and the caller may re-enter the registry.
    const std::vector<DinoBuildComponent*> sites = DinoComponents;
    for (DinoBuildComponent* site : sites) {
        if (site->GetCampType() == camp) {
            // Takes one more than the site holds, so 7 becomes -8 and an empty site still gets a
            // change of -1.
            site->ChangeBuildCount(-(site->CurbuildTotalCount + 1));
        }
    }
}

// Empty and neutral sites are no rivals. The distance includes height, and a site exactly at the
// range counts.
bool DinoBuildManager::IsRival(DinoBuildComponent& site, const glm::vec3& pos, float range, CampType camp) {
    const CampType siteCamp = site.GetCampType();
    return site.CurbuildTotalCount != 0 && siteCamp != camp && siteCamp != CampType::Public &&
           glm::distance(pos, site.GetTransform().Position()) <= range;
}

DinoBuildComponent* DinoBuildManager::GetRangetTower(const glm::vec3& pos, float range, CampType camp) const {
    DinoBuildComponent* best = nullptr;
    for (DinoBuildComponent* site : DinoComponents) {
        // A site still at level 0 is no target.
        if (site->CurLevel == 0 || !IsRival(*site, pos, range, camp)) {
            continue;
        }
        // The strict comparison keeps the earlier site when levels tie, which is the fuller one as
        // of the last sort.
        if (best == nullptr || site->CurLevel > best->CurLevel) {
            best = site;
        }
    }
    return best;
}

// Returns the first rival in list order; distance is tested against the range but not compared
// between sites. Unlike GetRangetTower, it accepts sites at level 0.
DinoBuildComponent* DinoBuildManager::GetRangetNearTower(const glm::vec3& pos, float range, CampType camp) const {
    for (DinoBuildComponent* site : DinoComponents) {
        if (IsRival(*site, pos, range, camp)) {
            return site;
        }
    }
    return nullptr;
}

}  // namespace arena
