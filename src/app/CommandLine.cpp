#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "localization/Languages.h"
#include "platform/Excerpt.h"

namespace {
bool Parse(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

template <class Int>
bool Parse(const std::string& text, Int& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return !text.empty() && ec == std::errc() && ptr == last;
}

// Words of `list` on lines of at most `width` columns, each indented by `indent` blanks.
std::string WrappedList(const std::string& list, size_t indent, size_t width) {
    std::string out, line(indent, ' ');
    std::istringstream words(list);
    for (std::string word; words >> word;) {
        if (line.size() > indent && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.assign(indent, ' ');
        }
        if (line.size() > indent) line += ' ';
        line += word;
    }
    return out + line + "\n";
}
}  // namespace

SaveStoreKind DefaultStore() {
    return std::string(PURRFLUX_DEFAULT_STORE) == "kv" ? SaveStoreKind::KeyValue : SaveStoreKind::File;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    cl.store = DefaultStore();
    for (size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = option.find('='); option.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = option.substr(eq + 1);
            option = option.substr(0, eq);
        }
        auto value = [&]() -> std::string {
            std::string v;
            if (inlineValue) {
                v = *inlineValue;
            } else {
                if (i + 1 >= args.size()) throw CommandLineError(option + " needs a value");
                v = args[++i];
            }
            // "--data-dir --headless" is a forgotten value, not a folder named "--headless".
            if (v.rfind("--", 0) == 0) throw CommandLineError(option + " needs a value, not the option " + Quoted(v));
            return v;
        };
        auto flag = [&] {
            if (inlineValue) throw CommandLineError(option + " takes no value");
        };

        if (option == "--help" || option == "-h") {
            flag();
            cl.help = true;
        } else if (option == "--headless") {
            flag();
            cl.headless = true;
        } else if (option == "--deliver-reminders") {
            flag();
            cl.deliverReminders = true;
        } else if (option == "--script") {
            cl.script = value();
            if (cl.script->empty()) throw CommandLineError("--script needs a file name");
        } else if (option == "--data-dir") {
            cl.dataDir = value();
            if (cl.dataDir->empty()) throw CommandLineError("--data-dir needs a directory");
        } else if (option == "--clock") {
            const std::string v = value();
            cl.clock = ParseLocalDateTime(v);
            if (!cl.clock)
                throw CommandLineError("--clock: " + Quoted(v) + " is not a date and time like 2024-05-01T09:30:00");
        } else if (option == "--seed") {
            const std::string v = value();
            std::uint32_t seed = 0;
            if (!Parse(v, seed))
                throw CommandLineError("--seed: " + Quoted(v) + " is not a whole number from 0 to 4294967295");
            cl.seed = seed;
        } else if (option == "--frame-time") {
            const std::string v = value();
            // At least a ten-thousandth of a second, so that even the longest wait is a
            // countable number of frames.
            if (!Parse(v, cl.frameTime) || !(cl.frameTime >= 0.0001) || cl.frameTime > 1.0)
                throw CommandLineError("--frame-time: " + Quoted(v) + " is not a number of seconds from 0.0001 to 1");
        } else if (option == "--lang") {
            const std::string v = value();
            const LanguageInfo* language = FindLanguageIgnoringCase(v);
            if (!language)
                throw CommandLineError("--lang: unknown language " + Quoted(v) + " (one of " + LanguageNameList() +
                                       ")");
            cl.language = std::string(language->name);
        } else if (option == "--store") {
            const std::string v = value();
            if (v == "file")
                cl.store = SaveStoreKind::File;
            else if (v == "kv")
                cl.store = SaveStoreKind::KeyValue;
            else
                throw CommandLineError("--store: " + Quoted(v) + " is neither file nor kv");
        } else if (option == "--ads") {
            const std::string v = value();
            if (v != "ready" && v != "none" && v != "fail" && v != "skip")
                throw CommandLineError("--ads: " + Quoted(v) + " is not one of ready, none, fail, skip");
            cl.ads = v;
        } else if (option == "--screenshot-on-exit") {
            cl.screenshotOnExit = value();
            if (cl.screenshotOnExit->empty()) throw CommandLineError("--screenshot-on-exit needs a file name");
        } else if (option == "--size") {
            const std::string v = value();
            const auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !Parse(v.substr(0, x), w) || !Parse(v.substr(x + 1), h) || w < 16 || h < 16 ||
                w > 8192 || h > 8192)
                throw CommandLineError("--size: " + Quoted(v) + " is not WIDTHxHEIGHT in pixels (16 to 8192 each)");
            cl.width = w;
            cl.height = h;
        } else if (option == "--safe-area") {
            const std::string v = value();
            float parts[4] = {0, 0, 0, 0};
            std::stringstream in(v);
            std::string item;
            int n = 0;
            bool ok = true;
            while (std::getline(in, item, ',')) {
                double d = 0.0;
                if (n >= 4 || !Parse(item, d))
                    ok = false;
                else
                    parts[n] = static_cast<float>(d);
                ++n;
            }
            if (!ok || n != 4 || v.back() == ',' || parts[0] < 0 || parts[1] < 0 || !(parts[2] > 0) || !(parts[3] > 0))
                throw CommandLineError("--safe-area: '" + v +
                                       "' is not X,Y,WIDTH,HEIGHT in screen pixels (from the lower-left "
                                       "corner, width and height above 0)");
            cl.safeArea = Rect{parts[0], parts[1], parts[2], parts[3]};
        } else if (option.rfind("-", 0) == 0) {
            throw CommandLineError("unknown option " + Quoted(option));
        } else {
            throw CommandLineError("unexpected argument " + Quoted(option));
        }
    }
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

std::string HelpText() {
    std::ostringstream out;
    out << "Usage: purrflux [options]\n"
           "Purrflux, an idle tapping game about cats.\n"
           "\n"
           "Options:\n"
           "  --headless              run without a window, drawing into memory (screenshots\n"
           "                          still work); without --script it builds the screen,\n"
           "                          runs one frame and exits\n"
           "  --script FILE           play the commands of FILE, then exit\n"
           "  --data-dir DIR          keep the saved game and settings in DIR (default:\n"
           "                          $XDG_DATA_HOME/purrflux or ~/.local/share/purrflux)\n"
           "  --clock YYYY-MM-DDTHH:MM:SS\n"
           "                          the local clock at start; it then moves with game time\n"
           "  --seed N                seed of the random numbers (0 to 4294967295)\n"
           "  --frame-time S          seconds per frame with --headless or --script\n"
           "                          (default 1/60)\n"
           "  --lang NAME             play this run in NAME, as if the device were set to it\n"
           "                          (the language button's choice is what is kept), one\n"
           "                          of these, in any letter case:\n"
        << WrappedList(LanguageNameList(), 26, 80)
        << "  --store file|kv         keep the saved game in Save.json or the key-value store\n"
           "                          (default: "
        << PURRFLUX_DEFAULT_STORE
        << ")\n"
           "  --ads ready|none|fail|skip\n"
           "                          how the local ad stand-in behaves (default: ready)\n"
           "  --size WxH              window or image size in pixels (default 540x960)\n"
           "  --safe-area X,Y,W,H     with --headless: the screen's safe area (clear of\n"
           "                          notches and rounded corners) in pixels, X and Y of its\n"
           "                          lower-left corner from the screen's lower-left\n"
           "                          (default: the whole screen)\n"
           "  --screenshot-on-exit FILE\n"
           "                          write what the screen shows to FILE (PNG) before exit\n"
           "  --deliver-reminders     show on the desktop the return reminders whose time has\n"
           "                          come (by --clock, if given) and exit; uses --data-dir\n"
           "  --help                  show this text\n"
           "\n"
           "Script commands, one a line (blank lines and lines starting with # are skipped):\n"
           "  click NAME              press and release the centre of the active object NAME\n"
           "                          (or A/B: B somewhere below A), then run one frame; an\n"
           "                          error if the press would not reach its button; an object\n"
           "                          in a scrolled list is scrolled into view first\n"
           "  tap X Y                 press and release at canvas point X Y (720 wide, 1280\n"
           "                          to 1800 tall as the screen's shape makes it; X from\n"
           "                          the left, Y from the bottom), then one frame\n"
           "  drag X1 Y1 X2 Y2 [S]    press at X1 Y1, move to X2 Y2 over S seconds (default\n"
           "                          0.25), release, then one frame\n"
           "  scroll NAME POSITION    set the scroll view NAME to POSITION (0 bottom, 1 top),\n"
           "                          then run one frame\n"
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
