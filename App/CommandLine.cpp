/*
 * Turns the program's arguments into a CommandLine and holds the help text that describes them.
 * ParseCommandLine walks argv once, matching each argument against the known options; two lambdas
 * fetch the value that follows an option and share the loop index with it. Numbers go through
 * ParseInt and ParseDouble, which refuse partial or out-of-range text. The first problem ends
 * parsing with a message in `error`, so a caller gets either a complete CommandLine or nothing.
 */
#include "App/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

// The adjacent literals join into one string that lives as long as the program, so nobody frees
// it. Defaults and ranges are typed in by hand: changing an initialiser in CommandLine or a check
// in ParseCommandLine means changing the text here too.
const char* Usage() {
    return "usage: tarvio-drift [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--seed N]\n"
           "                    [--width W --height H] [--screenshot FILE.png [--screenshot-frame N]]\n"
           "                    [--screenshot-state STATE [--screenshot-delay S]]\n"
           "                    [--input-script FILE] [--record FILE] [--autoplay [--autoplay-levels N]]\n"
           "                    [--level N] [--fullscreen] [--ads on|off|fail]\n"
           "                    [--ad-preview interstitial|rewarded] [--frame-stats] [--unpaced]\n"
           "                    [--render-scale PERCENT|auto] [--verbose] [--help] [--assets DIR]\n"
           "\n"
           "  --headless          run without a window, audio or pacing (fixed 1/60 s frames)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --data-dir DIR      folder of the save file (default: the user's data folder)\n"
           "  --assets DIR        the game's data folder (default: TARVIO_ASSETS, else the installed one)\n"
           "  --seed N            seed of every random draw (default 1)\n"
           "  --width/--height    window size in pixels (default 1280x720)\n"
           "  --screenshot FILE   write a PNG of the window at --screenshot-frame (default 90)\n"
           "  --screenshot-state STATE  instead, once the game state STATE (PreGame, Gameplay, Win, "
           "GameOver,\n"
           "                      Garage) has lasted --screenshot-delay seconds (default 0.5)\n"
           "  --input-script FILE play the input events in FILE (the format below)\n"
           "  --record FILE       write every input event of the session to FILE in that format; the\n"
           "                      window then steps fixed 1/60 s frames too, so the session replays\n"
           "                      exactly with --headless --input-script FILE and the same --seed and data\n"
           "  --autoplay          let the autopilot play\n"
           "  --autoplay-levels N the autopilot plays on until level N is won (default: the authored "
           "levels)\n"
           "  --level N           start at level N (1 or more) without changing the saved level; only a\n"
           "                      win moves the saved level on\n"
           "  --fullscreen        start in borderless full screen (F11 or Alt+Enter switch; the choice is "
           "saved)\n"
           "  --ads on|off|fail   advertisements fill (default on), never fill, or fail every show\n"
           "  --ad-preview KIND   show an interstitial or rewarded advertisement as soon as one is allowed\n"
           "  --frame-stats       print frame statistics at exit: the interval from swap to swap and\n"
           "                      its busy part (without the pacing sleep), median, p90, p99 and max\n"
           "  --unpaced           draw frames as fast as possible instead of 60 a second\n"
           "  --render-scale P    draw the 3D scene at P percent (50-100) of the window's size, the\n"
           "                      interface at full size; 'auto' lowers it while frames run late\n"
           "  --verbose           log state transitions and scene loads\n"
           "\n"
           "input script format: one event a line, '#' starts a comment; <frame> counts the fixed\n"
           "1/60 s frames from 0, and events apply at the start of their frame:\n"
           "  <frame> down [X Y]           pointer held (at X Y pixels from the bottom left)\n"
           "  <frame> up [X Y]             pointer released\n"
           "  <frame> key space|escape|backquote|pause\n"
           "  <frame> screen W H           the window's size in pixels from here on\n"
           "  <frame> focus out|in         the window lost or got the focus\n"
           "  <frame> quit                 the session ends before this frame\n";
}

namespace {
// Longer than any run we make; past it a run would effectively never end.
constexpr double kMaxSeconds = 1e7;

// Whole text only; a value past the type's range (which strtoll clamps) is refused.
bool ParseInt(const char* text, int64_t& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look bad.
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    // `end` stops at the first character not used: "12abc" leaves it at 'a', "0x10" at 'x' because
    // the base is 10, and empty text leaves it at the start.
    if (!end || *end != '\0' || end == text || errno == ERANGE) return false;
    out = v;
    return true;
}
// Finite numbers only: strtod also reads "nan", "inf" and overflows to infinity.
bool ParseDouble(const char* text, double& out) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    // ERANGE may also report underflow, so a nonzero number too small for a double can be refused
    // as well.
    if (!end || *end != '\0' || end == text || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}
} // namespace

// Options apply from left to right, so a repeated one overwrites its earlier value. --help does
// not cut parsing short: a bad option after it still gives an error.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves the shared index onto the value, and the loop's own ++i then steps past it. For
        // "--frames 300" at i = 1 it returns argv[2] and leaves i at 2, so the next option is read
        // at 3. `arg` was taken before the move and still names the option in messages.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // `min` itself is accepted. `out` may already hold a refused number when this returns
        // false, so callers must give up rather than go on with it.
        auto intValue = [&](int64_t& out, int64_t min) {
            const char* v = value();
            if (!v) return false;
            if (!ParseInt(v, out) || out < min) {
                error = std::string(arg) + ": '" + v + "' is not a valid number";
                return false;
            }
            return true;
        };
        // Wide scratch value for the options stored in narrower or unsigned fields; the range is
        // checked before the cast.
        int64_t n = 0;
        // main may also turn headless on when it finds no display; headlessAsked keeps what the
        // command line said.
        if (arg == "--headless")
            cl.headless = cl.headlessAsked = true;
        else if (arg == "--autoplay")
            cl.autoplay = true;
        else if (arg == "--frame-stats")
            cl.frameStats = true;
        else if (arg == "--unpaced")
            cl.unpaced = true;
        else if (arg == "--verbose")
            cl.verbose = true;
        else if (arg == "--fullscreen")
            cl.fullscreen = true;
        else if (arg == "--help" || arg == "-h")
            cl.help = true;
        else if (arg == "--frames") {
            // Zero is a real limit. The default of -1 means no limit was given, and it cannot be
            // typed because negatives are refused.
            if (!intValue(cl.frames, 0)) return std::nullopt;
        } else if (arg == "--autoplay-levels") {
            if (!intValue(cl.autoplayLevels, 1)) return std::nullopt;
            // Naming a level goal turns the autopilot on without a separate --autoplay.
            cl.autoplay = true;
        } else if (arg == "--screenshot-frame") {
            if (!intValue(cl.screenshotFrame, 0)) return std::nullopt;
        } else if (arg == "--level") {
            // intValue has already set a message when it fails, so the range message is added only
            // when `error` is still empty: 0 is reported as not a valid number, 2000000 as out of
            // range. This needs the caller to pass in an empty `error`.
            if (!intValue(n, 1) || n > 1000000) {
                if (error.empty()) error = "--level must be between 1 and 1000000";
                return std::nullopt;
            }
            cl.level = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!intValue(n, 0)) return std::nullopt;
            cl.seed = static_cast<uint64_t>(n);
        } else if (arg == "--width" || arg == "--height") {
            if (!intValue(n, 64) || n > 16384) {
                if (error.empty()) error = std::string(arg) + " must be between 64 and 16384";
                return std::nullopt;
            }
            (arg == "--width" ? cl.width : cl.height) = static_cast<int>(n);
        } else if (arg == "--screenshot-delay") {
            const char* v = value();
            if (!v) return std::nullopt;
            if (!ParseDouble(v, cl.screenshotDelay) || cl.screenshotDelay < 0) {
                error = std::string("--screenshot-delay: '") + v + "' is not a valid number";
                return std::nullopt;
            }
        } else if (arg == "--render-scale") {
            const char* v = value();
            if (!v) return std::nullopt;
            if (std::string_view(v) == "auto") {
                // Leaves renderScale alone, so "--render-scale 70 --render-scale auto" sets both
                // fields.
                cl.dynamicScale = true;
            } else if (!ParseInt(v, n) || n < 50 || n > 100) {
                error = std::string("--render-scale: '") + v + "' is not a percent from 50 to 100 or 'auto'";
                return std::nullopt;
            } else {
                cl.renderScale = static_cast<int>(n);
            }
        } else if (arg == "--seconds") {
            const char* v = value();
            if (!v) return std::nullopt;
            if (!ParseDouble(v, cl.seconds) || cl.seconds < 0 || cl.seconds > kMaxSeconds) {
                error = std::string("--seconds: '") + v + "' is not a number of seconds from 0 to 10000000";
                return std::nullopt;
            }
        } else if (arg == "--screenshot-state") {
            const char* v = value();
            if (!v) return std::nullopt;
            // Not checked against the known states here; main compares it with the end of the
            // current state's name.
            cl.screenshotState = v;
        } else if (arg == "--ads") {
            const char* v = value();
            if (!v) return std::nullopt;
            const std::string_view mode = v;
            // main treats whatever is neither off nor fail as on, so a misspelt mode has to be
            // stopped here.
            if (mode != "on" && mode != "off" && mode != "fail") {
                error = std::string("--ads: '") + v + "' is not on, off or fail";
                return std::nullopt;
            }
            cl.ads = mode;
        } else if (arg == "--ad-preview") {
            const char* v = value();
            if (!v) return std::nullopt;
            const std::string_view kind = v;
            if (kind != "interstitial" && kind != "rewarded") {
                error = std::string("--ad-preview: '") + v + "' is not interstitial or rewarded";
                return std::nullopt;
            }
            cl.adPreview = kind;
        } else if (arg == "--assets") {
            const char* v = value();
            if (!v) return std::nullopt;
            // An empty value counts as not given, because FindAssets goes on to the environment
            // variable when the option is empty.
            cl.assetsDir = v;
        } else if (arg == "--data-dir" || arg == "--screenshot" || arg == "--input-script" ||
                   arg == "--record") {
            // The last field in the chain below is the fallback: an option added to the condition
            // above but not to the chain would overwrite `record`.
            const char* v = value();
            if (!v) return std::nullopt;
            (arg == "--data-dir"       ? cl.dataDir
             : arg == "--screenshot"   ? cl.screenshot
             : arg == "--input-script" ? cl.inputScript
                                       : cl.record) = v;
        } else {
            // Plain words without dashes end up here too, as the program takes no positional
            // arguments.
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return cl;
}
