/*
 * Splits the command line into the window's own options, checked and stored in WindowArgs, and the
 * rest, kept in order for the general parser. Parse walks the arguments once, taking a value along
 * with each option that needs one, and stops at the first bad one with a message in error. Rules
 * that tie two options together are checked after the walk. It only fills in fields: WindowMain
 * acts on them and prints the usage and option texts.
 */
#include "app/window/WindowArgs.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/Format.h"
#include "platform/base/WholeNumber.h"

namespace arena {

namespace {

// Splits at the first 'x': "1280x720" gives 1280 and 720. The range is tested only once both
// halves have parsed. Width and height can already be overwritten when this returns false, as with
// "800x20000", so callers must not use them then.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    return platform::ParseWholeNumber(text.substr(0, x), width) &&
           platform::ParseWholeNumber(text.substr(x + 1), height) && width >= 1 && height >= 1 && width <= 16384 &&
           height <= 16384;
}

}  // namespace

// WindowMain prints this after the general usage, for help and after a parse error alike. An
// option added to Parse needs its entry here and in Options().
const char* WindowArgs::Usage() {
    return "window options: [--screenshot FILE [--after SECONDS] [--when-form NAME] [--press NAME]...] [--fullscreen] "
           "[--size WxH]\n"
           "                [--fps-cap N] [--vsync on|off] [--frame-stats] [--palette standard|colourblind]\n"
           "                [--text-size 100|125|150] [--switch-language en|zh]\n";
}

const char* WindowArgs::Options() {
    return "  --size WxH          the window size in screen points (default: portrait, as large as fits in 90 % of\n"
           "                      the display's usable height)\n"
           "  --fullscreen        full screen (F11 or Alt+Enter switch it while playing)\n"
           "  --fps-cap N         at most N frames a second (30, 60, ...; 0, the default, for no cap)\n"
           "  --vsync on|off      wait for the display's refresh on each frame (default on)\n"
           "  --screenshot FILE   write a PNG of the window, then quit\n"
           "  --after SECONDS     game time before the screenshot\n"
           "  --when-form NAME    count --after from the opening of this UI form (e.g. SuccessForm)\n"
           "  --press NAME        once that form is open, press this shown UI object first (repeatable);\n"
           "                      key:Escape, key:Enter, key:Up, key:Down, key:Left, key:Right press that key\n"
           "                      (a match paused by key:Escape stands still: use --after 0)\n"
           "  --frame-stats       print start-up time, frames per second and draw calls when the window closes;\n"
           "                      headless, the mean, 99th percentile and worst logic frame and the heap\n"
           "                      allocations per frame, on the error stream at the end\n"
           "  --palette KIND      camp colours: standard, or colourblind (safe colours with a shape per camp)\n"
           "  --text-size PERCENT the size of every UI text: 100, 125 or 150 (%)\n"
           "  --switch-language L switch to this language (en or zh) while running, once the first form is open\n";
}

// Sets only what the arguments name and resets nothing, so out should come in with its defaults.
// On false it may be partly filled. A repeated single-value option keeps its last value, while
// --press adds up in order.
bool WindowArgs::Parse(const std::vector<std::string>& args, WindowArgs& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // The last else below stands for --switch-language, so a name added to this condition
        // needs its own branch before it.
        if (arg == "--palette" || arg == "--text-size" || arg == "--switch-language") {
            if (!hasValue) {
                error = platform::Format("Option '{0}' needs a value.", arg);
                return false;
            }
            // Stepping i past the value keeps the loop from reading it as an option of its own.
            const std::string& value = args[++i];
            if (arg == "--palette") {
                out.Palette = ParsePaletteKind(value);
                // An empty optional means the word was not recognised; without the option, Palette
                // stays empty as well and WindowMain leaves the palette alone.
                if (!out.Palette) {
                    error = platform::Format("Palette '{0}' is not standard or colourblind.", value);
                    return false;
                }
            } else if (arg == "--text-size") {
                // Parsing alone is not enough: 110 is a whole number but not an offered size. 0 is
                // refused too, which keeps it free to mean that no size was given.
                if (!platform::ParseWholeNumber(value, out.TextSize) ||
                    (out.TextSize != 100 && out.TextSize != 125 && out.TextSize != 150)) {
                    error = platform::Format("Text size '{0}' is not 100, 125 or 150.", value);
                    return false;
                }
            } else {
                if (value != "en" && value != "zh") {
                    error = platform::Format("Language '{0}' is not supported; use en or zh.", value);
                    return false;
                }
                // Kept as text here; WindowMain makes the switch once a first form is loaded.
                out.SwitchLanguage = value;
            }
            continue;
        }
        // As above, the final else takes whatever is left, here --size, so a new name needs a
        // branch before it.
        if (arg == "--screenshot" || arg == "--after" || arg == "--size" || arg == "--when-form" || arg == "--press" ||
            arg == "--fps-cap" || arg == "--vsync") {
            if (!hasValue) {
                error = platform::Format("Option '{0}' needs a value.", arg);
                return false;
            }
            const std::string& value = args[++i];
            if (arg == "--screenshot") {
                if (value.empty()) {
                    error = "Option '--screenshot' needs a file name.";
                    return false;
                }
                out.Screenshot = value;
            } else if (arg == "--when-form") {
                if (value.empty()) {
                    error = "Option '--when-form' needs a form name.";
                    return false;
                }
                out.WhenForm = value;
            } else if (arg == "--press") {
                if (value.empty()) {
                    error = "Option '--press' needs the name of a UI object.";
                    return false;
                }
                out.Presses.push_back(value);
            } else if (arg == "--fps-cap") {
                if (!platform::ParseWholeNumber(value, out.FrameCap) || out.FrameCap < 0 ||
                    out.FrameCap > MaxFrameCap) {
                    error = platform::Format("Frame cap '{0}' is not a whole number of frames a second in 0..{1}.",
                                             value, MaxFrameCap);
                    return false;
                }
                // A cap of 0 is both the default and a valid choice, so the value alone cannot
                // show that it was given. With this flag, --fps-cap 0 still lifts a saved cap.
                out.FrameCapGiven = true;
            } else if (arg == "--vsync") {
                if (value != "on" && value != "off") {
                    error = platform::Format("Vsync '{0}' is not on or off.", value);
                    return false;
                }
                out.Vsync = value == "on";
                // Likewise, --vsync on equals the default yet must win over a saved "off".
                out.VsyncGiven = true;
            } else if (arg == "--after") {
                char* end = nullptr;
                const double seconds = std::strtod(value.c_str(), &end);
                // strtod stops at the first character it cannot use, so "1.5s" leaves end short of
                // the end and is refused. An empty text would pass that test, hence its own check.
                // "inf" and "nan" do parse and are caught by isfinite.
                if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(seconds) || seconds < 0.0) {
                    error = platform::Format("After '{0}' is not a number of seconds of at least 0.", value);
                    return false;
                }
                out.After = seconds;
            } else if (!ParseSize(value, out.Width, out.Height)) {
                error = platform::Format("Size '{0}' is not WIDTHxHEIGHT in 1..16384.", value);
                return false;
            }
        } else if (arg == "--fullscreen") {
            out.Fullscreen = true;
        } else if (arg == "--frame-stats") {
            out.FrameStats = true;
        } else {
            // Not judged here: a mistyped window option also lands in Rest, and it is up to the
            // general parser to accept or refuse it.
            out.Rest.push_back(arg);
        }
    }
    // Checked after the loop so that order does not matter: --press may come before its
    // --screenshot.
    if (!out.Presses.empty() && out.Screenshot.empty()) {
        error = "Option '--press' goes with '--screenshot'.";
        return false;
    }
    if (!out.WhenForm.empty() && out.Screenshot.empty()) {
        error = "Option '--when-form' goes with '--screenshot'.";
        return false;
    }
    return true;
}

}  // namespace arena
