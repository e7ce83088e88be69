#pragma once

namespace arena {

// The record side of a prop; props carry everything in their spawn data, so it holds nothing.
class PropLogic {};

}  // namespace arena
