/*
 * Writes the whole manual page as one roff string: fixed sections typed here, with the options and
 * input script lines taken from the option table between them. Table text goes through RoffEscape
 * or Placeholder exactly once, while the fixed text is already escaped by hand and is appended as
 * it is. Requests such as .TP count only at the start of a line, so each piece must end in a
 * newline before the next begins.
 */
#include "App/ManPage.h"

#include "App/CommandLine.h"
#include "App/OptionTable.h"

#include <cctype>

namespace {
// Placeholders in capitals are set in italics, as man pages show what the reader fills in.
std::string Placeholder(std::string_view value) {
    std::string out;
    std::string word;
    auto flush = [&] {
        if (word.empty()) return;
        // A word counts as a placeholder when it has no lowercase letter: "P|auto" becomes
        // "\fIP\fR|auto", and "on|off|fail" stays plain.
        const bool upper = word.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
        if (upper)
            out.append("\\fI").append(RoffEscape(word)).append("\\fR");
        else
            out += RoffEscape(word);
        word.clear();
    };
    for (char c : value) {
        if (c == '|') {
            flush();
            out += '|';
        } else {
            word += c;
        }
    }
    // The last word has no '|' after it to flush it.
    flush();
    return out;
}

} // namespace

// Turns "--seed" into "\-\-seed". Escaping the result again would spoil it, since its backslashes
// would become "\e". Only the first character is guarded against being read as a request, so
// `text` should be a single line.
std::string RoffEscape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // Added after the loop so that its own backslash is not escaped.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string ManPage(std::string_view date) {
    const std::string version = VersionText();
    std::string out;
    // The title arguments are quoted because the version text contains a space; `date` is inserted
    // unescaped, so it must not contain a double quote.
    out.append(".TH TARVIO\\-DRIFT 6 \"")
        .append(date)
        .append("\" \"")
        .append(RoffEscape(version))
        .append("\" \"Games\"\n");
    // Tools that index manual pages read this "name \- description" line, so it keeps that form.
    out += ".SH NAME\ntarvio\\-drift \\- one\\-touch 3D drift racing game\n";
    out += ".SH SYNOPSIS\n.B tarvio\\-drift\n[\\fIOPTION\\fR]...\n";
    // The literals join into one string, so a piece that ends inside a sentence needs its trailing
    // space.
    out += ".SH DESCRIPTION\n"
           "The car runs along a winding road of tiles by itself. Hold the mouse button, a finger, the "
           "Up or W key or a game pad's A button to speed up and drift through the bends; release to slow "
           "down and straighten. Leave the road and the level is lost; finish the laps to win. Drift "
           "points fill the unlock bar of the next car; coins earned by watching the game's own "
           "advertisements buy paint in the garage.\n"
           ".PP\n"
           "Space respawns the car, Escape goes back (in a race, Escape or P pauses it), F11 or Alt+Enter "
           "switches full screen.\n"
           ".PP\n"
           "Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the game runs headless.\n";
    out += ".SH OPTIONS\nOptions take their value as \\fB\\-\\-name\\fR \\fIVALUE\\fR or "
           "\\fB\\-\\-name\\fR=\\fIVALUE\\fR.\n";
    for (const Option& o : Options()) {
        // .TP takes the next line as the tag and what follows as the indented body, so names and
        // placeholder must stay on one line.
        out += ".TP\n";
        if (!o.shortName.empty()) out.append("\\fB").append(RoffEscape(o.shortName)).append("\\fR, ");
        out.append("\\fB").append(RoffEscape(o.name)).append("\\fR");
        // Placeholder has already escaped its words; RoffEscape here would break its font changes.
        if (!o.value.empty()) out.append(" ").append(Placeholder(o.value));
        std::string help = OptionHelp(o) + ".";
        // Capitalised before escaping, which may put "\&" in front. The added full stop means
        // help[0] exists even for an empty help, and the unsigned char cast keeps toupper defined
        // for negative chars.
        help[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(help[0])));
        out.append("\n").append(RoffEscape(help)).append("\n");
    }
    out.append(".SH INPUT SCRIPTS\n").append(RoffEscape(InputScriptIntro())).append("\n");
    for (const ScriptLine& line : InputScriptFormat())
        out.append(".TP\n.B ")
            .append(RoffEscape(line.syntax))
            .append("\n")
            .append(RoffEscape(line.meaning))
            .append("\n");
    // .BR alternates bold and roman, so the quoted comma between the two key names is set in
    // roman.
    out += ".SH ENVIRONMENT\n"
           ".TP\n.B TARVIO_ASSETS\n"
           "The game's data folder, when \\fB\\-\\-assets\\fR is not given.\n"
           ".TP\n.B XDG_DATA_HOME\n"
           "The save folder is \\fI$XDG_DATA_HOME/tarvio\\-drift\\fR when it is set.\n"
           ".TP\n.BR TARVIO_ATTRIBUTION_KEY \", \" TARVIO_ATTRIBUTION_KEY_FILE\n"
           "A developer key for the local attribution stand\\-in, or the file holding it; the key is never "
           "logged or written.\n";
    out += ".SH FILES\n"
           ".TP\n.I ~/.local/share/tarvio\\-drift/save.json\n"
           "The saved progress (unless \\fB\\-\\-data\\-dir\\fR names another folder); analytics events are "
           "written one JSON object a line to \\fIanalytics/events.jsonl\\fR beside it. Nothing leaves the "
           "machine.\n"
           ".TP\n.I ../share/games/tarvio\\-drift\n"
           "The game's data, found next to the program (\\fI/usr/share/games/tarvio\\-drift\\fR for "
           "\\fI/usr/games/tarvio\\-drift\\fR), unless \\fB\\-\\-assets\\fR or \\fBTARVIO_ASSETS\\fR name "
           "another folder.\n";
    // Kept in step with main by hand: a failed parse returns 2; no data folder, a window that does
    // not open or an exception returns 1.
    out += ".SH EXIT STATUS\n"
           "0 when the run ends normally, 1 when the game cannot start (no data folder, no window), 2 for a "
           "bad option.\n";
    // These commands are typed by hand, so renaming an option in the table does not change them.
    // The half second is the default of screenshotDelay.
    out += ".SH EXAMPLES\n"
           ".TP\n.B tarvio\\-drift \\-\\-headless \\-\\-autoplay\\-levels 12 \\-\\-data\\-dir /tmp/demo\n"
           "The autopilot plays twelve levels without a window and prints a line per race.\n"
           ".TP\n.B tarvio\\-drift \\-\\-screenshot out.png \\-\\-screenshot\\-state Garage\n"
           "Opens the window and, once the player has opened the garage and it has been shown for half a "
           "second, writes its picture and ends.\n";
    return out;
}
