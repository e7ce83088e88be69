/*
 * Sets up the default services for builds: an ad forwarder that does nothing while no ad manager
 * exists, and the actor calls made by the registered factory, if there is one.
 */
#include "actors/builds/BuildServices.h"

#include "ads/ADManager.h"

namespace arena {

namespace {

// Forwards to the ad manager when one runs.
class ADManagerBuildAds : public IBuildAds {
public:
    void SetIsLevelUp2() override {
        if (ADManager::HasInstance()) {
            ADManager::Instance().IsLevelUp2 = true;
        }
    }
    void ShowGameInter() override {
        if (ADManager::HasInstance()) {
            ADManager::Instance().ShowGameInter();
        }
    }
};

}  // namespace

BuildServices::BuildServices() : m_DefaultAds(std::make_unique<ADManagerBuildAds>()), m_Ads(m_DefaultAds.get()) {
    if (s_ActorsFactory != nullptr) {
        m_DefaultActors = s_ActorsFactory();
        m_Actors = m_DefaultActors.get();
    }
}

BuildServices::~BuildServices() = default;

void BuildServices::SetDefaultActors(std::unique_ptr<IBuildActors> actors) {
    // Compared before the old default is destroyed. A replacement given to SetActors stays in use;
    // null on both sides counts as using the default.
    const bool usingDefault = m_Actors == m_DefaultActors.get();
    m_DefaultActors = std::move(actors);
    if (usingDefault) {
        m_Actors = m_DefaultActors.get();
    }
}

}  // namespace arena
