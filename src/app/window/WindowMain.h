#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace arena {

// The `arena` command in a window: the same game as the headless shape, drawn by the GL ES renderer and steered
// by mouse, touch, keyboard and gamepad. Falls back to the headless shape when asked (`--headless`, `check`) or
// when no window can be opened. Returns the process exit status.
int WindowMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace arena
