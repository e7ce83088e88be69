/*
 * Builds the state table of one food by binding a state class to each FoodsState key. States move
 * between each other by key through ChangeState, as when FoodsFallWithPhysics asks for
 * FoodsOnGround or FoodsMoveBack for FoodsOnBack. Each change is also reported to the owning
 * entity.
 */
#include "actors/foods/FoodsFsm.h"

#include "actors/foods/FoodsEntity.h"

#include "actors/foods/FoodsAttrackTarget.h"
#include "actors/foods/FoodsBuffProduce.h"
#include "actors/foods/FoodsFallWithPhysics.h"
#include "actors/foods/FoodsFill.h"
#include "actors/foods/FoodsGuide.h"
#include "actors/foods/FoodsMoveBack.h"
#include "actors/foods/FoodsMoveBuild.h"
#include "actors/foods/FoodsOnBack.h"
#include "actors/foods/FoodsOnBuild.h"
#include "actors/foods/FoodsOnGround.h"
#include "actors/foods/FoodsProduce.h"
#include "actors/foods/FoodsSynthesis.h"
#include "actors/foods/FooosMoveTarget.h"

namespace arena {

// Passes the new state on to the entity, so it can follow the change without asking the machine.
void FoodsFsm::OnCurrentStateChanged() {
    Owner->NoteCurrentState(CurrentState);
}

FoodsFsm::FoodsFsm(FoodsEntity* owner) : KivFSM(owner) {
    AddState<FoodsProduce>(FoodsState::FoodsProduce);
    AddState<FoodsMoveBack>(FoodsState::FoodsMoveBack);
    AddState<FoodsOnBack>(FoodsState::FoodsOnBack);
    // The key and the class differ in name here: changing to FoodsFall runs FoodsFallWithPhysics.
    AddState<FoodsFallWithPhysics>(FoodsState::FoodsFall);
    AddState<FoodsOnGround>(FoodsState::FoodsOnGround);
    AddState<FoodsMoveBuild>(FoodsState::FoodsMoveBuild);
    AddState<FoodsOnBuild>(FoodsState::FoodsOnBuild);
    AddState<FoodsSynthesis>(FoodsState::FoodsSynthesis);
    AddState<FooosMoveTarget>(FoodsState::FooosMoveTarget);
    AddState<FoodsAttrackTarget>(FoodsState::FoodsAttrackTarget);
    AddState<FoodsFill>(FoodsState::FoodsFill);
    AddState<FoodsBuffProduce>(FoodsState::FoodsBuffProduce);
    AddState<FoodsGuide>(FoodsState::FoodsGuide);
}

}  // namespace arena
