/*
 * Turns the program's arguments into a CommandLine and prints the option table as help text.
 * ParseCommandLine splits each argument, finds its table entry, settles where the value comes
 * from, checks it against the fixed choices and then lets the entry's own function store it. The
 * first problem ends the parse, so a half-filled CommandLine is never returned.
 */
#include "App/CommandLine.h"

#include "App/OptionTable.h"

#include <algorithm>
#include <string_view>

// Printed by --version and set in the man page's title line, so both show the same text.
std::string VersionText() {
    return std::string("tarvio-drift ") + TARVIO_VERSION;
}

namespace {
constexpr size_t HelpWidth = 100;
constexpr size_t HelpColumn = 26;

// Appends `text` word by word, breaking lines before HelpWidth; every line after the first
// starts at `indent`. `column` is where the text starts on the current line.
void Wrap(std::string& out, std::string_view text, size_t column, size_t indent) {
    size_t at = column;
    bool first = true;
    while (!text.empty()) {
        const size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // The 1 is the joining space, so a line may fill exactly 100 columns. A word too long for
        // any line is not split; it runs past the limit on a line of its own.
        if (!first && at + 1 + word.size() > HelpWidth) {
            out += '\n';
            out.append(indent, ' ');
            at = indent;
        } else if (!first) {
            out += ' ';
            ++at;
        }
        out += word;
        at += word.size();
        first = false;
    }
    out += '\n';
}

// Splits "--name=value" into its name and value; `hasValue` says whether there was a '='.
std::string_view SplitInline(std::string_view arg, std::string_view& value, bool& hasValue) {
    // Only the first '=' of an argument starting with "--" splits: "--data-dir=a=b" gives
    // "--data-dir" and "a=b", while "-h=x" stays whole and is then unknown. Both views point into
    // `arg`, which must outlive them.
    const size_t eq = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string_view::npos;
    hasValue = eq != std::string_view::npos;
    if (!hasValue) return arg;
    value = arg.substr(eq + 1);
    return arg.substr(0, eq);
}

const Option* Find(std::string_view name) {
    const auto& options = Options();
    auto it = std::find_if(options.begin(), options.end(), [&](const Option& o) {
        // Without the empty test, an empty argument would match the first option that has no short
        // name.
        return o.name == name || (!o.shortName.empty() && o.shortName == name);
    });
    return it == options.end() ? nullptr : &*it;
}
} // namespace

std::string Usage() {
    std::string out = "usage: tarvio-drift [OPTION]...\n"
                      "A one-touch 3D drift racing game. Options take their value as --name VALUE or "
                      "--name=VALUE.\n\n";
    for (const Option& o : Options()) {
        std::string label = "  ";
        if (!o.shortName.empty()) label.append(o.shortName).append(", ");
        label.append(o.name);
        if (!o.value.empty()) label.append(" ").append(o.value);
        out += label;
        size_t column = label.size();
        // At least two spaces must separate label and help. "  --seed N" is 10 wide and gets 16
        // spaces; "  --screenshot-state STATE" is 26 wide, so its help starts on the next line.
        // This also keeps the unsigned subtraction below from wrapping.
        if (column + 2 > HelpColumn) {
            out += "\n";
            column = 0;
        }
        out += std::string(HelpColumn - column, ' ');
        Wrap(out, OptionHelp(o), HelpColumn, HelpColumn);
    }
    out += "\ninput script format (--input-script, --record):\n  ";
    Wrap(out, InputScriptIntro(), 2, 2);
    size_t syntaxColumn = 0;
    // Two columns of indent and two of gap: the longest syntax has 40 characters, so the meanings
    // start at column 44.
    for (const ScriptLine& line : InputScriptFormat())
        syntaxColumn = std::max(syntaxColumn, line.syntax.size() + 4);
    for (const ScriptLine& line : InputScriptFormat()) {
        out.append("  ").append(line.syntax).append(syntaxColumn - 2 - line.syntax.size(), ' ');
        Wrap(out, line.meaning, syntaxColumn, syntaxColumn);
    }
    return out;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view value;
        bool hasValue = false;
        const std::string_view name = SplitInline(args[i], value, hasValue);
        const Option* option = Find(name);
        if (!option) {
            error = std::string("unknown option '").append(name).append("'");
            return std::nullopt;
        }
        // Tests hasValue and not the text, so "--headless=" is refused too.
        if (option->value.empty() && hasValue) {
            error = std::string(option->name) + " takes no value";
            return std::nullopt;
        }
        if (!option->value.empty() && !hasValue) {
            if (i + 1 >= args.size()) {
                error = std::string(option->name) + " needs a value (" + std::string(option->value) + ")";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: in "--frames -5" the "-5" is the
            // value, and the range check then refuses it. The extra ++i keeps it from being read
            // as an option.
            value = args[++i];
        }
        const auto& choices = option->choices;
        // Checked before apply, because the functions that store a fixed choice do no checking
        // themselves.
        if (!choices.empty() && std::find(choices.begin(), choices.end(), value) == choices.end()) {
            error =
                std::string(option->name) + ": '" + std::string(value) + "' is not " + JoinChoices(choices);
            return std::nullopt;
        }
        if (std::string problem = option->apply(cl, value); !problem.empty()) {
            error = std::string(option->name) + ": " + problem;
            return std::nullopt;
        }
    }
    return cl;
}

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    // Skips the program's name; an argc of 0 gives an empty list, which parses to the defaults.
    return ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 0)),
                            error);
}
