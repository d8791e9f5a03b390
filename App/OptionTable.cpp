/*
 * Holds the options as data, each with the function that checks its value and stores it in a
 * CommandLine, along with the texts that describe input scripts. Path, Int, Seconds, Switch and
 * Text build those functions from a pointer to the CommandLine member to fill. Each function
 * returns an empty string when the value is taken and otherwise the reason, which ParseCommandLine
 * puts after the option's name. The tables are function-local statics, built on first use and then
 * shared unchanged by the parser, --help and the man page.
 */
#include "App/OptionTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// Longer than any run we make; past it a run would effectively never end.
constexpr double MaxSeconds = 1e7;
// The highest level a run may start at or play to: far past anything played, and well inside int.
constexpr int64_t MaxLevel = 1000000;
// Doubles as the mark for "no upper limit": RangeText compares against it to word the message.
constexpr int64_t NoMax = std::numeric_limits<int64_t>::max();

// Whole text only; a value past the type's range (which strtoll clamps) is refused.
bool ParseInt(std::string_view text, int64_t& out) {
    // Copied because strtoll needs a terminating zero, which a string_view does not promise.
    const std::string s(text);
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older ERANGE would refuse a good
    // number.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    // strtoll reads "" as 0 with `end` at the terminator, hence the test for empty; "12x" leaves
    // `end` at the 'x' and is refused. `out` is untouched on failure. Leading spaces and a '+' are
    // accepted, as strtoll skips them.
    if (s.empty() || !end || *end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}
// Finite numbers only: strtod also reads "nan", "inf" and overflows to infinity.
bool ParseDouble(std::string_view text, double& out) {
    const std::string s(text);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    // "1e999" is caught by ERANGE, but "inf" and "nan" parse without an error, so isfinite is
    // needed as well.
    if (s.empty() || !end || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string Quoted(std::string_view value) {
    return std::string("'").append(value).append("'");
}

// 0 and NoMax give "0 or more"; 64 and 16384 give "from 64 to 16384".
std::string RangeText(int64_t min, int64_t max) {
    return max == NoMax
               ? std::to_string(min) + " or more"
               : std::string("from ").append(std::to_string(min)).append(" to ").append(std::to_string(max));
}

// Reads a whole number from min to max into `out` (of any integer type that holds that range).
template <typename T> std::string TakeInt(std::string_view value, int64_t min, int64_t max, T& out) {
    // Read at full width and range-checked before the cast, so narrowing to T loses nothing:
    // "--width 70000" is refused here and never reaches the int. Since the reading is signed, the
    // largest --seed is 9223372036854775807, although its field is unsigned.
    int64_t n = 0;
    if (!ParseInt(value, n) || n < min || n > max)
        return Quoted(value) + " is not a whole number " + RangeText(min, max);
    out = static_cast<T>(n);
    return {};
}

std::string TakeSeconds(std::string_view value, double& out) {
    double v = 0;
    // The message spells out the limit by hand, so it must change together with MaxSeconds.
    if (!ParseDouble(value, v) || v < 0 || v > MaxSeconds)
        return Quoted(value) + " is not a number of seconds from 0 to 10000000";
    out = v;
    return {};
}

// An empty path would quietly mean "the default" (or the working folder): refused instead.
std::string TakePath(std::string_view value, std::string& out) {
    if (value.empty()) return "needs a non-empty path";
    out = value;
    return {};
}

using Field = std::function<std::string(CommandLine&, std::string_view)>;
// The lambda keeps only the member pointer and works on whichever CommandLine apply is given, so
// one shared table serves every parse. The text is copied into the field and does not depend on
// the argument's lifetime.
Field Path(std::string CommandLine::*field) {
    return [field](CommandLine& cl, std::string_view v) { return TakePath(v, cl.*field); };
}
// T comes from the member, and the caller must give a range that T can hold. NoMax is therefore
// used only with 64-bit fields such as frames and seed, while the int fields pass a maximum.
template <typename T> Field Int(T CommandLine::*field, int64_t min, int64_t max = NoMax) {
    return [field, min, max](CommandLine& cl, std::string_view v) { return TakeInt(v, min, max, cl.*field); };
}
Field Seconds(double CommandLine::*field) {
    return [field](CommandLine& cl, std::string_view v) { return TakeSeconds(v, cl.*field); };
}
// Ignores the value, which is empty because ParseCommandLine refuses "--name=value" for an option
// without a placeholder. It can only turn a flag on.
Field Switch(bool CommandLine::*field) {
    return [field](CommandLine& cl, std::string_view) {
        cl.*field = true;
        return std::string();
    };
}
// Stores the text unchecked, so it belongs only on options with a list of choices, which
// ParseCommandLine tests before calling apply.
Field Text(std::string CommandLine::*field) {
    return [field](CommandLine& cl, std::string_view v) {
        cl.*field = v;
        return std::string();
    };
}
} // namespace

std::string JoinChoices(const std::vector<std::string_view>& choices) {
    std::string out;
    for (size_t i = 0; i < choices.size(); ++i) {
        // The last separator is " or ", earlier ones are ", "; one choice stands alone and an
        // empty list gives an empty string.
        if (i > 0) out += i + 1 == choices.size() ? " or " : ", ";
        out += choices[i];
    }
    return out;
}

std::string OptionHelp(const Option& option) {
    std::string help(option.help);
    // For --ad-preview this adds "; KIND is interstitial or rewarded"; --ads is left alone because
    // "on|off|fail" already shows its choices. No full stop is added, as ManPage appends its own.
    if (!option.choices.empty() && option.value.find('|') == std::string_view::npos)
        help.append("; ").append(option.value).append(" is ").append(JoinChoices(option.choices));
    return help;
}

// These are the ends of the state names: main compares them with the tail of the current one, so
// "Gameplay" matches "GameFlow/States/Gameplay". A new entry should not also be the ending of
// another state's name.
const std::vector<std::string_view>& ScreenshotStates() {
    static const std::vector<std::string_view> states = {"PreGame", "Gameplay", "Win", "GameOver", "Garage"};
    return states;
}

// An entry with an empty placeholder is a switch, and that alone decides whether ParseCommandLine
// looks for a value. Help texts start in lower case without a full stop, because the man page
// capitalises and ends them. Defaults named in the texts, such as 1280 or 90, repeat the
// initialisers in CommandLine and must be changed with them.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--headless",
         "",
         "",
         "run without a window, audio or pacing (fixed 1/60 s frames)",
         {},
         Switch(&CommandLine::headless)},
        {"--frames", "", "N", "stop after N frames", {}, Int(&CommandLine::frames, 0)},
        {"--seconds", "", "S", "stop after S seconds of game time", {}, Seconds(&CommandLine::seconds)},
        {"--data-dir",
         "",
         "DIR",
         "folder of the save file (default: the user's data folder)",
         {},
         Path(&CommandLine::dataDir)},
        {"--assets",
         "",
         "DIR",
         "the game's data folder (default: TARVIO_ASSETS, else the installed one)",
         {},
         Path(&CommandLine::assetsDir)},
        {"--seed", "", "N", "seed of every random draw (default 1)", {}, Int(&CommandLine::seed, 0)},
        {"--width",
         "",
         "W",
         "window width in pixels (default 1280)",
         {},
         Int(&CommandLine::width, 64, 16384)},
        {"--height",
         "",
         "H",
         "window height in pixels (default 720)",
         {},
         Int(&CommandLine::height, 64, 16384)},
        {"--fullscreen",
         "",
         "",
         "start in borderless full screen (F11 or Alt+Enter switch; the choice is saved)",
         {},
         Switch(&CommandLine::fullscreen)},
        {"--screenshot",
         "",
         "FILE",
         "write a PNG of the window at --screenshot-frame (default 90)",
         {},
         Path(&CommandLine::screenshot)},
        {"--screenshot-frame",
         "",
         "N",
         "the frame --screenshot shoots",
         {},
         Int(&CommandLine::screenshotFrame, 0)},
        {"--screenshot-state", "", "STATE",
         "instead of a frame, shoot once the game state STATE has lasted --screenshot-delay seconds",
         ScreenshotStates(), Text(&CommandLine::screenshotState)},
        {"--screenshot-delay",
         "",
         "S",
         "how long --screenshot-state waits in its state (default 0.5)",
         {},
         Seconds(&CommandLine::screenshotDelay)},
        {"--input-script",
         "",
         "FILE",
         "play the input events in FILE (the format is described below)",
         {},
         Path(&CommandLine::inputScript)},
        {"--record",
         "",
         "FILE",
         "write every input event of the session to FILE in that format; the window then steps fixed "
         "1/60 s frames too, so the session replays exactly with --headless --input-script FILE and the "
         "same --seed and data",
         {},
         Path(&CommandLine::record)},
        {"--autoplay", "", "", "let the autopilot play", {}, Switch(&CommandLine::autoplay)},
        {"--autoplay-levels",
         "",
         "N",
         "the autopilot plays on until level N is won (default: the authored levels)",
         {},
         [](CommandLine& cl, std::string_view v) {
             // Asking for a level count turns the autopilot on by itself, since main looks only at
             // `autoplay` to install it. Setting it before the check does no harm: a refused value
             // discards the whole CommandLine.
             cl.autoplay = true;
             // The minimum of 1 leaves 0, the field's initial value, to mean that no level was
             // given.
             return TakeInt(v, 1, MaxLevel, cl.autoplayLevels);
         }},
        {"--level",
         "",
         "N",
         "start at level N without changing the saved level; only a win moves the saved level on",
         {},
         Int(&CommandLine::level, 1, MaxLevel)},
        {"--ads",
         "",
         "on|off|fail",
         "advertisements fill (default on), never fill, or fail every show",
         {"on", "off", "fail"},
         Text(&CommandLine::ads)},
        {"--ad-preview",
         "",
         "KIND",
         "show an advertisement of KIND as soon as one is allowed",
         {"interstitial", "rewarded"},
         Text(&CommandLine::adPreview)},
        {"--frame-stats",
         "",
         "",
         "print frame statistics at exit: the interval from swap to swap and its busy part (without the "
         "pacing sleep), median, p90, p99 and max",
         {},
         Switch(&CommandLine::frameStats)},
        {"--unpaced",
         "",
         "",
         "draw frames as fast as possible instead of 60 a second",
         {},
         Switch(&CommandLine::unpaced)},
        {"--render-scale",
         "",
         "P|auto",
         "draw the 3D scene at P percent (50 to 100) of the window's size, the interface at full size; "
         "'auto' lowers it while frames run late (from 1920x1080 pixels up)",
         {},
         [](CommandLine& cl, std::string_view v) {
             // Tested first because TakeInt would refuse the word. Only the flag is raised;
             // renderScale keeps the value it had, 100 unless set earlier.
             if (v == "auto") {
                 cl.dynamicScale = true;
                 return std::string();
             }
             if (TakeInt(v, 50, 100, cl.renderScale).empty()) return std::string();
             // Replaces TakeInt's own message, which would name the range but not 'auto'.
             return Quoted(v) + " is not a percent from 50 to 100 or 'auto'";
         }},
        {"--verbose", "", "", "log state transitions and scene loads", {}, Switch(&CommandLine::verbose)},
        {"--version", "-v", "", "print the version and exit", {}, Switch(&CommandLine::version)},
        {"--help", "-h", "", "print this help and exit", {}, Switch(&CommandLine::help)},
    };
    return options;
}

// Ends in a colon because both --help and the man page list the lines of InputScriptFormat right
// after it. Keep it free of line breaks: Wrap splits at spaces only and counts columns by
// characters.
std::string_view InputScriptIntro() {
    return "One event a line, '#' starts a comment; <frame> counts the fixed 1/60 s frames from 0, and "
           "events apply at the start of their frame:";
}

// Shown in this order by Usage and ManPage; the option parsing does not read it. Each syntax must
// stay on one line, as the man page sets it as the argument of a .B request, and a longer one
// moves the column of all the meanings in --help.
const std::vector<ScriptLine>& InputScriptFormat() {
    static const std::vector<ScriptLine> lines = {
        {"<frame> down [X Y]", "pointer held (at X Y pixels from the bottom left)"},
        {"<frame> up [X Y]", "pointer released"},
        {"<frame> key space|escape|backquote|pause", "a key pressed"},
        {"<frame> screen W H", "the window's size in pixels from here on"},
        {"<frame> focus out|in", "the window lost or got the focus"},
        {"<frame> quit", "the session ends before this frame"},
    };
    return lines;
}
