/*
 * Names the crossbow's locked, loading and firing states for its state machine.
 */
#pragma once

#include <string_view>

namespace arena {

enum class CrossbowState { CrossbowProduce = 0, CrossbowLoad = 1, CrossbowAttrack = 2 };

std::string_view ToString(CrossbowState state);

}  // namespace arena
