#pragma once

#include <memory>

#include "actors/builds/IBuildActors.h"
#include "actors/builds/IBuildAds.h"
#include "actors/builds/ITowerHud.h"
#include "entity/SingletonMono.h"

namespace arena {

// Where builds reach the other actors, the ads and the HUD. The match wiring is installed at start; each piece
// may be replaced (the HUD installs its bars, a test its stand-ins). Replacements are not owned.
class BuildServices : public SingletonMono<BuildServices> {
public:
    BuildServices();
    ~BuildServices() override;

    IBuildActors& Actors() { return m_Actors != nullptr ? *m_Actors : m_NullActors; }
    IBuildAds& Ads() { return *m_Ads; }
    ITowerHud* Hud() { return m_Hud; }

    // nullptr restores the default.
    void SetActors(IBuildActors* actors) { m_Actors = actors != nullptr ? actors : m_DefaultActors.get(); }
    void SetAds(IBuildAds* ads) { m_Ads = ads != nullptr ? ads : m_DefaultAds.get(); }
    void SetHud(ITowerHud* hud) { m_Hud = hud; }
    // The match implementation of the actor calls; set by the module that links the other actors.
    void SetDefaultActors(std::unique_ptr<IBuildActors> actors);

    // Makes the default actor calls of every BuildServices created afterwards (registered once at start-up, so a
    // services object re-made after a reset is wired the same way).
    using ActorsFactory = std::unique_ptr<IBuildActors> (*)();
    static void SetDefaultActorsFactory(ActorsFactory factory) { s_ActorsFactory = factory; }

private:
    NullBuildActors m_NullActors;
    std::unique_ptr<IBuildActors> m_DefaultActors;
    std::unique_ptr<IBuildAds> m_DefaultAds;
    inline static ActorsFactory s_ActorsFactory = nullptr;
    IBuildActors* m_Actors = nullptr;
    IBuildAds* m_Ads = nullptr;
    ITowerHud* m_Hud = nullptr;
};

}  // namespace arena
