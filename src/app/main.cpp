#include <iostream>
#include <string>
#include <vector>

#include "app/launcher/ArenaMain.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return arena::ArenaMain(args, std::cout, std::cerr);
}
