#pragma once

#include <deque>
#include <vector>

#include <glm/vec3.hpp>

#include "actors/foods/PropHelper.h"
#include "entity/SingletonMono.h"

namespace arena {

// Puts props into the arena on the level's prop plan: each helper queues its batches, and at most one queued
// prop is placed per frame, at a random point of the walkable ground.
class PropManager : public SingletonMono<PropManager> {
public:
    // On level scene load: one helper per prop of the game mode's plan (none for plan 0).
    void Init();
    // Queue count copies of the DRProp id.
    void ProduceProp(int id, int count);
    // Computer players never go for props: always false.
    bool HasProp() const { return false; }
    glm::vec3 GetProp() const { return glm::vec3(0.0f); }

    // Per frame with the scaled frame time; only while the game is in Start.
    void Update(float elapseSeconds);
    void ClearAllCached() override;

    const std::vector<PropHelper>& Helpers() const { return _heplers; }
    const std::deque<int>& NeedLoadedId() const { return _needLoadedId; }

private:
    std::vector<PropHelper> _heplers;
    std::deque<int> _needLoadedId;
};

}  // namespace arena
