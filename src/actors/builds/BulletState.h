/*
 * Splits a bullet's life into flight and rest after landing.
 */
#pragma once

#include <string_view>

namespace arena {

enum class BulletState { BulletAttrack = 0, BulletRecory = 1 };

std::string_view ToString(BulletState state);

}  // namespace arena
