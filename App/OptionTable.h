// The table of the program's options, in the order --help and the man page list them, and the
// input script format both describe. Parsing, its error messages, --help and the man page all
// read these tables, so an option is added in one place.
#pragma once

#include "App/CommandLine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Option {
    std::string_view name;      // "--frames"
    std::string_view shortName; // "-h", or empty
    std::string_view value;     // the value's placeholder ("N", "FILE"); empty for a switch
    std::string_view help;      // what it does: one paragraph, wrapped where it is shown
    // The only values taken, when the set is fixed; a value outside it is refused naming them.
    std::vector<std::string_view> choices;
    // Takes the value (a switch gets an empty one) into the command line; returns what is wrong
    // with the value, or nothing when it is taken.
    std::function<std::string(CommandLine&, std::string_view)> apply;
};

const std::vector<Option>& Options();

// The states --screenshot-state can wait for: the game states of the flow graph.
const std::vector<std::string_view>& ScreenshotStates();

struct ScriptLine {
    std::string_view syntax;  // "<frame> down [X Y]"
    std::string_view meaning; // "pointer held (at X Y pixels from the bottom left)"
};
// The paragraph that opens the format's description, then its lines.
std::string_view InputScriptIntro();
const std::vector<ScriptLine>& InputScriptFormat();

// The option's help, with its fixed set of values named when the placeholder does not list them.
std::string OptionHelp(const Option& option);
// "on, off or fail".
std::string JoinChoices(const std::vector<std::string_view>& choices);
