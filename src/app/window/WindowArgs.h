#pragma once

#include <string>
#include <vector>

namespace arena {

// The options only the windowed shape has; everything else goes on to the `arena` command line.
struct WindowArgs {
    // Write a PNG of the window after After seconds of game time, then quit.
    std::string Screenshot;
    double After = 0.0;  // [Units: s] [Limit: >= 0]
    // With a form's layout name, After counts from the moment that form is open (a result form, say, which the
    // autoplay reaches only when a match ends).
    std::string WhenForm;
    // Buttons pressed in turn, through the pointer path a finger takes, once the form is open and before After
    // counts (a settings panel opened, say).
    std::vector<std::string> Press;
    bool Fullscreen = false;
    // Print start-up time, frames per second, CPU time and draw calls per frame when the window closes.
    bool FrameStats = false;
    // Window size in screen points; a portrait phone by default. [Limit: 1..16384]
    int Width = 540;
    int Height = 960;
    std::vector<std::string> Rest;

    // `--screenshot FILE`, `--after SECONDS`, `--when-form NAME`, `--press NAME` (repeatable), `--fullscreen`, `--size
    // WxH`. False with a message naming the bad argument.
    static bool Parse(const std::vector<std::string>& args, WindowArgs& out, std::string& error);
    static const char* Usage();
};

}  // namespace arena
