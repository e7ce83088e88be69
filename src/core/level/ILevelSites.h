#pragma once

namespace arena {

// What the level reader needs of the scene components it hands to the managers. The build and enemy
// components implement these, so the reader finds them among any scene's components.

// A dinosaur build site: takes its camp and build id from the game mode by its index in the level.
class IDinoBuildSite {
public:
    virtual ~IDinoBuildSite() = default;
    virtual void InitGameData(int index) = 0;
};

// A crossbow build site.
class ICannonBuildSite {
public:
    virtual ~ICannonBuildSite() = default;
};

// A spawn point of enemy waves (championships).
class IEnemyProduceSite {
public:
    virtual ~IEnemyProduceSite() = default;
};

}  // namespace arena
