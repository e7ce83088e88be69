#pragma once

#include <optional>
#include <string>
#include <vector>

#include "types/PaletteKind.h"

namespace arena {

// The options only the windowed shape has; everything else goes on to the `arena` command line.
struct WindowArgs {
    // Write a PNG of the window after After seconds of game time, then quit.
    std::string Screenshot;
    double After = 0.0;  // [Units: s] [Limit: >= 0]
    // With a form's layout name, After counts from the moment that form is open (a result form, say, which the
    // autoplay reaches only when a match ends).
    std::string WhenForm;
    // UI objects pressed in turn once that form is open, PressGap seconds apart (a shop tab, say); After counts
    // from the last press. "key:Escape" (Enter, Up, Down, Left, Right) presses that key instead.
    std::vector<std::string> Presses;
    static constexpr double PressGap = 0.6;   // [Units: s]
    static constexpr int MaxFrameCap = 1000;  // [Units: frames/s]
    bool Fullscreen = false;
    // Print start-up time, frames per second, CPU time and draw calls per frame when the window closes.
    bool FrameStats = false;
    // Window size in screen points; 0 x 0 (the default) fits the display, portrait. [Limit: 1..16384]
    int Width = 0;
    int Height = 0;
    // At most this many frames a second, 0 for none. [Limit: 0..1000] [Units: frames/s]
    int FrameCap = 0;
    // Wait for the display's refresh; a screenshot run never does.
    bool Vsync = true;
    // Given on the command line: they win over the comfort page's saved choice for this run.
    bool FrameCapGiven = false;
    bool VsyncGiven = false;
    // Until the settings page carries them: the camp palette, the text size in percent and a language switched to
    // while the game runs, for screenshots of each.
    std::optional<PaletteKind> Palette;
    int TextSize = 0;  // [Units: %] [Limit: 100, 125 or 150; 0: the comfort page's choice]
    std::string SwitchLanguage;
    std::vector<std::string> Rest;

    // `--screenshot FILE`, `--after SECONDS`, `--when-form NAME`, `--fullscreen`, `--size WxH`, `--fps-cap N`,
    // `--vsync on|off`. False with a message naming the bad argument.
    static bool Parse(const std::vector<std::string>& args, WindowArgs& out, std::string& error);
    static const char* Usage();
    // What each window option means, with its units.
    static const char* Options();
};

}  // namespace arena
