/*
 * Hands the arguments after the program name to WindowMain and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/window/WindowMain.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return arena::WindowMain(args, std::cout, std::cerr);
}
