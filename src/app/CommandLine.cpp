/*
 * Turns the program's arguments into one CommandLine and writes the --help text from the same
 * table of options. ParseCommandLine looks each argument up in the table that Options() builds,
 * fetches its value if the option takes one, and hands it to the option's reader, which checks it
 * and stores it. Rules that involve several options wait until every argument has been read, so
 * the order of options on the line does not matter to them. Refusals leave as CommandLineError.
 * OptionsHelp walks the same table, so an option added there is both accepted and listed.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string_view>

#include "localization/Languages.h"
#include "platform/Excerpt.h"
#include "platform/desktop/LocalAdService.h"

namespace {
// The whole text must be a number: "1.5s" stops strtod before the end and is refused, and the
// isfinite test turns away "inf", "nan" and overflowing input such as "1e999". strtod skips
// leading blanks, so " 1" passes. `out` is overwritten even when the result is false, so a caller
// must not use it after a failure.
bool Parse(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// Whole numbers, with the range of `Int` as the limit: from_chars reports a value that does not
// fit as an error instead of wrapping it. It takes no leading blank or plus sign, and no minus for
// an unsigned type. "12x" returns false although `out` already holds 12. A double argument picks
// the overload above, since a plain function wins over an equally good template.
template <class Int>
bool Parse(const std::string& text, Int& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return !text.empty() && ec == std::errc() && ptr == last;
}

// The words of `text` on lines of at most `width` columns.
std::string Wrapped(const std::string& text, size_t width) {
    std::string out, line;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The 1 counts the blank that would join the word to the line. The test for an empty line
        // lets a word longer than `width` stand on a line of its own, without a blank line before
        // it.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    // The last line gets no "\n", because OptionsHelp ends each help line itself.
    return out + line;
}

// --help: the option and its value from column 2, what it does from column 26, lines of at
// most 80 columns.
constexpr size_t kHelpColumn = 26;
// Leaves 80 - 26 = 54 columns for the help text. Only the language list is wrapped to that by
// code; the other texts in the table have their line breaks written by hand.
constexpr size_t kHelpWidth = 80;

struct StoreName {
    const char* name;
    SaveStoreKind kind;
};
// The one list of store names: --store, its help, its refusal message and the build's default all
// read it, so a new store needs just an entry here.
constexpr StoreName kStores[] = {{"file", SaveStoreKind::File}, {"kv", SaveStoreKind::KeyValue}};

// The names of a list of named choices, with `separator` between them.
template <class Choices>
std::string Names(const Choices& choices, std::string_view separator) {
    // Works for any range whose elements have a `name` that can be appended to a string, here
    // kStores and LocalAdService::kModes. With "|" the stores give "file|kv", with " nor " they
    // give "file nor kv"; an empty list gives an empty text.
    std::string out;
    for (const auto& choice : choices) {
        if (!out.empty()) out += separator;
        out += choice.name;
    }
    return out;
}

// "--seed: 'x' is not ...", the form of every refused value.
CommandLineError Refused(std::string_view option, const std::string& value, const std::string& why) {
    // Returns the error instead of throwing it, so that the `throw` stands in the reader, where
    // the end of the control path can be seen.
    return CommandLineError(std::string(option) + ": " + Quoted(value) + " " + why);
}

// Reads an option's value into the command line (a flag's value is empty); throws
// CommandLineError naming the option.
using Reader = std::function<void(CommandLine&, std::string_view option, const std::string& value)>;

// One option: how it is written, what --help says of it and how its value is read. `value`
// is what --help shows for the value, empty for a flag. `help` is its lines in --help,
// "\n" between them, each at most kHelpWidth - kHelpColumn columns.
struct Option {
    std::string name;
    // Being empty is also what makes ParseCommandLine treat the option as a flag, so an option
    // that takes a value must have a text here.
    std::string value;
    std::string help;
    Reader read;
    std::string alias = {};  // also accepted, not shown
};

// The flag is named by a pointer to member, so one function serves each bool of CommandLine. A
// flag can be switched on but not off again, and repeating it changes nothing.
Reader Flag(bool CommandLine::*member) {
    return [member](CommandLine& cl, std::string_view, const std::string&) { cl.*member = true; };
}

// A text that may not be empty, "needs `what`" otherwise.
Reader NonEmpty(std::optional<std::string> CommandLine::*member, const char* what) {
    // An empty value gets this far as "--script=" or as an empty argument in quotes. `what` is
    // captured as a bare pointer, so it has to outlive the table; the string literals passed in
    // do.
    return [member, what](CommandLine& cl, std::string_view option, const std::string& v) {
        if (v.empty()) throw CommandLineError(std::string(option) + " needs " + what);
        cl.*member = v;
    };
}

void ReadClock(CommandLine& cl, std::string_view option, const std::string& v) {
    // The result is stored before it is checked; a failed parse leaves `clock` empty, but the
    // throw then abandons the whole command line.
    cl.clock = ParseLocalDateTime(v);
    if (!cl.clock) throw Refused(option, v, "is not a date and time like 2024-05-01T09:30:00");
}

void ReadSeed(CommandLine& cl, std::string_view option, const std::string& v) {
    // The 32-bit unsigned type does the range check: 4294967296 and -1 both fail in Parse, so no
    // comparison is needed here.
    std::uint32_t seed = 0;
    if (!Parse(v, seed)) throw Refused(option, v, "is not a whole number from 0 to 4294967295");
    cl.seed = seed;
}

void ReadFrameTime(CommandLine& cl, std::string_view option, const std::string& v) {
    // At least a ten-thousandth of a second, so that even the longest wait is a countable
    // number of frames.
    if (!Parse(v, cl.frameTime) || !(cl.frameTime >= 0.0001) || cl.frameTime > 1.0)
        throw Refused(option, v, "is not a number of seconds from 0.0001 to 1");
    // Remembered separately because --simulate refuses the option itself, even when the value
    // given equals the default.
    cl.frameTimeGiven = true;
}

// Ten years of play is more than any pacing question needs.
constexpr int kMostSimulatedDays = 3650;

void ReadSimulate(CommandLine& cl, std::string_view option, const std::string& v) {
    // Parsing into an int refuses fractions: "1.5" stops at the point and counts as trailing text.
    int days = 0;
    if (!Parse(v, days) || days < 1 || days > kMostSimulatedDays)
        throw Refused(option, v, "is not a whole number of days from 1 to " + std::to_string(kMostSimulatedDays));
    cl.simulateDays = days;
}

void ReadLanguage(CommandLine& cl, std::string_view option, const std::string& v) {
    const LanguageInfo* language = FindLanguageIgnoringCase(v);
    if (!language)
        throw CommandLineError(std::string(option) + ": unknown language " + Quoted(v) + " (one of " +
                               LanguageNameList() + ")");
    // Keeps the spelling of the language list, not the letters as typed, so later lookups by exact
    // name find it.
    cl.language = std::string(language->name);
}

void ReadStore(CommandLine& cl, std::string_view option, const std::string& v) {
    for (const StoreName& store : kStores)
        if (v == store.name) {
            cl.store = store.kind;
            return;
        }
    throw Refused(option, v, "is neither " + Names(kStores, " nor "));
}

void ReadAds(CommandLine& cl, std::string_view option, const std::string& v) {
    // The mode is kept as text and looked up again when the ad service is made. Checking it here
    // means a misspelt name is reported instead of quietly falling back to the ready mode there.
    if (!LocalAdService::ModeNamed(v)) throw Refused(option, v, "is not one of " + Names(LocalAdService::kModes, ", "));
    cl.ads = v;
}

void ReadSize(CommandLine& cl, std::string_view option, const std::string& v) {
    const auto x = v.find('x');
    int w = 0, h = 0;
    // The test for a missing 'x' must come first, since the substr calls rely on its position.
    // "800x600" splits into 800 and 600; "800x600x2" fails because the second part is "600x2". The
    // size is stored after both halves pass, so it is not changed by halves.
    if (x == std::string::npos || !Parse(v.substr(0, x), w) || !Parse(v.substr(x + 1), h) || w < 16 || h < 16 ||
        w > 8192 || h > 8192)
        throw Refused(option, v, "is not WIDTHxHEIGHT in pixels (16 to 8192 each)");
    cl.width = w;
    cl.height = h;
}

void ReadSafeArea(CommandLine& cl, std::string_view option, const std::string& v) {
    float parts[4] = {0, 0, 0, 0};
    std::stringstream in(v);
    std::string item;
    int n = 0;
    bool ok = true;
    while (std::getline(in, item, ',')) {
        double d = 0.0;
        // The count is tested before the item is parsed, which keeps a fifth item from being
        // written past the end of `parts`. An empty item, as in "0,,10,10", fails in Parse.
        if (n >= 4 || !Parse(item, d))
            ok = false;
        else
            parts[n] = static_cast<float>(d);
        ++n;
    }
    // getline reports no empty item after a final comma, so "0,0,10,10," would count as four
    // without the look at the last character. An empty text has n at 0, and that test stops the
    // chain before v.back(), which needs a character. Whether the area fits the screen is checked
    // in ParseCommandLine, once the size is settled.
    if (!ok || n != 4 || v.back() == ',' || parts[0] < 0 || parts[1] < 0 || !(parts[2] > 0) || !(parts[3] > 0))
        throw Refused(
            option, v,
            "is not X,Y,WIDTH,HEIGHT in screen pixels (from the lower-left corner, width and height above 0)");
    cl.safeArea = Rect{parts[0], parts[1], parts[2], parts[3]};
}

// Every option, in the order --help lists them.
const std::vector<Option>& Options() {
    // Built at the first call and kept until the program ends, so the pointers FindOption returns
    // stay valid. The sizes and the ad mode shown as defaults come from a fresh CommandLine and
    // follow a change there.
    static const std::vector<Option> options = [] {
        const CommandLine defaults;
        return std::vector<Option>{
            {"--headless", "",
             "run without a window, drawing into memory (screenshots\n"
             "still work); without --script it builds the screen,\n"
             "runs one frame and exits",
             Flag(&CommandLine::headless)},
            {"--script", "FILE", "play the commands of FILE, then exit", NonEmpty(&CommandLine::script, "a file name")},
            {"--data-dir", "DIR",
             "keep the saved game and settings in DIR (default:\n"
             "$XDG_DATA_HOME/purrflux or ~/.local/share/purrflux)",
             NonEmpty(&CommandLine::dataDir, "a directory")},
            {"--clock", "YYYY-MM-DDTHH:MM:SS", "the local clock at start; it then moves with game time", ReadClock},
            {"--seed", "N", "seed of the random numbers (0 to 4294967295)", ReadSeed},
            {"--frame-time", "S",
             "seconds per frame with --headless or --script\n"
             "(default 1/60)",
             ReadFrameTime},
            {"--lang", "NAME",
             "play this run in NAME, as if the device were set to it\n"
             "(the language button's choice is what is kept), one\n"
             "of these, in any letter case:\n" +
                 Wrapped(LanguageNameList(), kHelpWidth - kHelpColumn),
             ReadLanguage},
            {"--store", Names(kStores, "|"),
             "keep the saved game in Save.json or the key-value\n"
             "store (default: " PURRFLUX_DEFAULT_STORE ")",
             ReadStore},
            {"--ads", Names(LocalAdService::kModes, "|"),
             "how the local ad stand-in behaves (default: " + defaults.ads + ")", ReadAds},
            {"--size", "WxH",
             "window or image size in pixels (default " + std::to_string(defaults.width) + "x" +
                 std::to_string(defaults.height) + ")",
             ReadSize},
            {"--safe-area", "X,Y,W,H",
             "with --headless: the screen's safe area (clear of\n"
             "notches and rounded corners) in pixels, X and Y of its\n"
             "lower-left corner from the screen's lower-left\n"
             "(default: the whole screen)",
             ReadSafeArea},
            {"--screenshot-on-exit", "FILE", "write what the screen shows to FILE (PNG) before exit",
             NonEmpty(&CommandLine::screenshotOnExit, "a file name")},
            {"--simulate", "DAYS",
             "a simulated player plays DAYS days of the game,\n"
             "session by session, pressing as a person does; prints\n"
             "what it found (headless, in a new data directory\n"
             "unless --data-dir is given; --clock's date is day 1)",
             ReadSimulate},
            {"--player", "NAME|FILE",
             "with --simulate: the kind of player, a name of\n"
             "content/players (committed, casual, idle) or a file of\n"
             "that form (default: committed)",
             NonEmpty(&CommandLine::player, "a player name or file")},
            {"--report", "DIR",
             "with --simulate: write milestones.csv, sessions.csv,\n"
             "pacing.svg and first-session.txt into DIR",
             NonEmpty(&CommandLine::reportDir, "a directory")},
            {"--export-save", "FILE",
             "write the saved game (in the store --store names) to\n"
             "FILE, as the record's JSON, and exit; uses --data-dir",
             NonEmpty(&CommandLine::exportSave, "a file name")},
            {"--import-save", "FILE",
             "check FILE as a saved game is checked at load and,\n"
             "when good, make it the saved game (the one it replaces\n"
             "stays as the backup) and exit; refused while a game\n"
             "runs on --data-dir",
             NonEmpty(&CommandLine::importSave, "a file name")},
            {"--deliver-reminders", "",
             "show on the desktop the return reminders whose time\n"
             "has come (by --clock, if given) and exit; uses\n"
             "--data-dir",
             Flag(&CommandLine::deliverReminders)},
            {"--help", "", "show this text", Flag(&CommandLine::help), "-h"},
        };
    }();
    return options;
}

// The match is exact, with case and dashes: no shortened forms. Returns null for an unknown name
// and leaves the wording of the error to the caller.
const Option* FindOption(const std::string& written) {
    for (const Option& option : Options())
        if (written == option.name || (!option.alias.empty() && written == option.alias)) return &option;
    return nullptr;
}

// The options part of --help.
std::string OptionsHelp() {
    std::string out;
    for (const Option& option : Options()) {
        std::string line = "  " + option.name;
        if (!option.value.empty()) line += " " + option.value;
        // A long option and value get a line of their own.
        if (line.size() + 2 > kHelpColumn) {
            out += line + "\n";
            line.clear();
        }
        std::istringstream help(option.help);
        for (std::string text; std::getline(help, text);) {
            // Pads with blanks up to the help column. The first help line continues after the
            // option's name; since `line` is then cleared, each later one starts with 26 blanks. "
            // --seed N" is 10 characters long and gets 16 blanks; the --clock entry is 29 long, so
            // its help begins on the next line.
            line.resize(kHelpColumn, ' ');
            out += line + text + "\n";
            line.clear();
        }
    }
    return out;
}
}  // namespace

// Compares the characters of the build's setting with the known names; a name that is not in
// kStores falls back to the file store.
SaveStoreKind DefaultStore() {
    for (const StoreName& store : kStores)
        if (std::string_view(PURRFLUX_DEFAULT_STORE) == store.name) return store.kind;
    return SaveStoreKind::File;
}

// `args` must not include the program's own name, which would be refused as an unexpected
// argument. Options are applied from left to right, so when one is repeated the last value stands.
// The checks at the end also run when --help is among the arguments.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    cl.store = DefaultStore();
    for (size_t i = 0; i < args.size(); ++i) {
        std::string written = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=', so "--script=a=b" gives the value "a=b". An argument with a
        // single dash is not split: "-h=1" is looked up whole and is unknown.
        if (const auto eq = written.find('='); written.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = written.substr(eq + 1);
            written = written.substr(0, eq);
        }
        const Option* option = FindOption(written);
        if (!option) {
            if (written.rfind("-", 0) == 0) throw CommandLineError("unknown option " + Quoted(written));
            throw CommandLineError("unexpected argument " + Quoted(written));
        }
        std::string value;
        if (option->value.empty()) {
            // Tests whether there was an '=', not whether text follows it, so "--headless=" is
            // refused too.
            if (inlineValue) throw CommandLineError(written + " takes no value");
        } else {
            if (inlineValue) {
                value = *inlineValue;
            } else {
                if (i + 1 >= args.size()) throw CommandLineError(written + " needs a value");
                // Moving `i` on consumes the value, so the loop does not read it as an option of
                // its own.
                value = args[++i];
            }
            // "--data-dir --headless" is a forgotten value, not a folder named "--headless".
            if (value.rfind("--", 0) == 0)
                throw CommandLineError(written + " needs a value, not the option " + Quoted(value));
        }
        // Passes the option as it was typed, so the reader's error names what the user wrote.
        option->read(cl, written, value);
    }
    // These checks need the complete command line: --player may stand before the --simulate it
    // depends on.
    if (!cl.simulateDays) {
        if (cl.player) throw CommandLineError("--player needs --simulate");
        if (cl.reportDir) throw CommandLineError("--report needs --simulate");
    } else {
        if (cl.script) throw CommandLineError("--simulate plays by itself: it takes no --script");
        if (cl.deliverReminders) throw CommandLineError("--simulate and --deliver-reminders do not go together");
        if (cl.frameTimeGiven)
            throw CommandLineError("--simulate runs its frames at 0.1 s, the income step; it takes no --frame-time");
    }
    // Adds one for each job asked for and refuses more than one. --simulate with
    // --deliver-reminders has already been refused above with its own message.
    if ((cl.exportSave ? 1 : 0) + (cl.importSave ? 1 : 0) + (cl.deliverReminders ? 1 : 0) + (cl.simulateDays ? 1 : 0) >
        1)
        throw CommandLineError(
            "--export-save, --import-save, --deliver-reminders and --simulate are jobs of their own: give one");
    // Waits until here because --size may follow --safe-area. An area that ends exactly at the
    // edge is accepted: on a screen 800 wide, X 100 with width 700 passes and 701 does not.
    if (cl.safeArea) {
        if (!cl.headless)
            throw CommandLineError("--safe-area needs --headless: a window's safe area is the whole window");
        const Rect& a = *cl.safeArea;
        if (a.x + a.w > static_cast<float>(cl.width) || a.y + a.h > static_cast<float>(cl.height))
            throw CommandLineError("--safe-area: the area reaches beyond the " + std::to_string(cl.width) + "x" +
                                   std::to_string(cl.height) + " screen");
    }
    return cl;
}

// The options come from the table, but the script commands and exit statuses are plain text here
// and have to be kept in step by hand with the code that carries them out.
std::string HelpText() {
    std::ostringstream out;
    out << "Usage: purrflux [options]\n"
           "Purrflux, an idle tapping game about cats.\n"
           "\n"
           "Options:\n"
        << OptionsHelp()
        << "\n"
           "Script commands, one a line (blank lines and lines starting with # are skipped):\n"
           "  click NAME              press and release the centre of the active object NAME\n"
           "                          (or A/B: B somewhere below A), then run one frame; an\n"
           "                          error if the press would not reach its button; an\n"
           "                          object in a scrolled list is scrolled into view first\n"
           "  tap X Y                 press and release at canvas point X Y (720 wide, 1280\n"
           "                          to 1800 tall as the screen's shape makes it; X from\n"
           "                          the left, Y from the bottom), then one frame\n"
           "  drag X1 Y1 X2 Y2 [S]    press at X1 Y1, move to X2 Y2 over S seconds (default\n"
           "                          0.25), release, then one frame\n"
           "  scroll NAME POSITION    set the scroll view NAME to POSITION (0 bottom,\n"
           "                          1 top), then run one frame\n"
           "  frames N                run N frames\n"
           "  wait SECONDS            run frames until SECONDS of game time have passed\n"
           "  key back                press the back key, then run one frame\n"
           "  pause | resume          report the application pausing or resuming\n"
           "  quit                    report quit (the game saves) and exit\n"
           "  print NAME              print the text of NAME's label (or of the first label\n"
           "                          below it), shown or not\n"
           "  shown NAME              print \"shown\" when NAME is on screen (active, under no\n"
           "                          disabled drawing layer), else \"hidden\"\n"
           "  screenshot FILE.png     write what the screen shows\n"
           "The end of the script acts as quit. While a script runs, window focus does not\n"
           "pause the game; the script's pause and resume do.\n"
           "\n"
           "Exit status: 0 done, 1 the game could not run (content, display, data\n"
           "directory, another game on it) or its last save failed, 2 a bad command line or\n"
           "script, 128+N stopped by signal N (SIGTERM, SIGINT, SIGHUP: saved first).\n"
           "Without a display, run it under Xvfb (xvfb-run -a purrflux) or with --headless.\n";
    return out.str();
}
