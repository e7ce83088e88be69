/*
 * Turns values of the four state enums into their enumerator names as text. The switches have no
 * default branch, so a compiler can warn when an enumerator is added without a name. The returned
 * views point at string literals and stay valid for the whole run.
 */
#include "actors/builds/ArcherState.h"
#include "actors/builds/BulletState.h"
#include "actors/builds/CrossbowState.h"
#include "actors/builds/DinoState.h"

namespace arena {

// The strings repeat the enumerator spellings letter for letter, so renaming an enumerator means
// changing its string as well.
std::string_view ToString(DinoState state) {
    switch (state) {
        case DinoState::DinoIdle:
            return "DinoIdle";
        case DinoState::DinoAtrrack:
            return "DinoAtrrack";
        case DinoState::DinoDeath:
            return "DinoDeath";
        case DinoState::DinoLevelUp:
            return "DinoLevelUp";
        case DinoState::DinoeBuild:
            return "DinoeBuild";
    }
    // Reached only when the value matches no case above, for example a number cast to the enum.
    return "DinoState?";
}

std::string_view ToString(ArcherState state) {
    switch (state) {
        case ArcherState::ArcherProduce:
            return "ArcherProduce";
        case ArcherState::ArcherIdle:
            return "ArcherIdle";
        case ArcherState::ArcherAttrack:
            return "ArcherAttrack";
        case ArcherState::ArcherAttrackEnemy:
            return "ArcherAttrackEnemy";
    }
    return "ArcherState?";
}

std::string_view ToString(CrossbowState state) {
    switch (state) {
        case CrossbowState::CrossbowProduce:
            return "CrossbowProduce";
        case CrossbowState::CrossbowLoad:
            return "CrossbowLoad";
        case CrossbowState::CrossbowAttrack:
            return "CrossbowAttrack";
    }
    return "CrossbowState?";
}

std::string_view ToString(BulletState state) {
    switch (state) {
        case BulletState::BulletAttrack:
            return "BulletAttrack";
        case BulletState::BulletRecory:
            return "BulletRecory";
    }
    return "BulletState?";
}

}  // namespace arena
