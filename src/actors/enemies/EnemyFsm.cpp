/*
 * Registers the five shared state objects, each under its own enum key; the states later pass
 * these keys to ChangeState, so key and class have to stay paired.
 */
#include "actors/enemies/EnemyFsm.h"

#include "actors/enemies/EnemyAttrack.h"
#include "actors/enemies/EnemyDeath.h"
#include "actors/enemies/EnemyProduce.h"
#include "actors/enemies/EnemySerch.h"
#include "actors/enemies/EnemySuccess.h"

namespace arena {

EnemyFsm::EnemyFsm(EnemyEntity* owner) : KivFSM(owner) {
    AddState<EnemyProduce>(EnemyState::EnemyProduce);
    AddState<EnemySerch>(EnemyState::EnemySerch);
    AddState<EnemyAttrack>(EnemyState::EnemyAttrack);
    AddState<EnemyDeath>(EnemyState::EnemyDeath);
    AddState<EnemySuccess>(EnemyState::EnemySuccess);
}

}  // namespace arena
