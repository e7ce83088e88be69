#include <iostream>
#include <string>
#include <vector>

#include "app/window/WindowMain.h"

// `arena` opens a window when there is a display; `--headless`, `check` and runs without one take the headless shape.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return arena::WindowMain(args, std::cout, std::cerr);
}
