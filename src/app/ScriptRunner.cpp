/*
 * Drives the game from a text script, one command a line, mostly by queueing pointer and key input
 * on the scene. The text is parsed completely into a list of commands before the first one runs,
 * so a mistake on the last line is reported before anything has happened. Run then takes the
 * commands in order, asking the host for frames to let the input land and time pass. Failures
 * surface as ScriptError with the file and line, and a close request from the host ends the run
 * early.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "platform/Button.h"
#include "platform/Excerpt.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/TextFile.h"

namespace {
// `wait` beyond this is surely a typo, and would run for hours.
constexpr double kMaxWaitSeconds = 30.0 * 24 * 3600;
// A drag without a duration takes about as long as a quick swipe of a finger.
constexpr double kDefaultDragSeconds = 0.25;
constexpr double kMaxDragSeconds = 60.0;
// Far more than any script a person writes; /dev/zero must not fill the memory.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

// Taking '\r' as space lets scripts with Windows line ends through, since getline can leave it at
// the end of a line.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The whole text must be a number: "5x" leaves end short of the last character, and "inf" or
// "1e999" fails isfinite. Empty text is refused first because strtod would leave end at its start,
// which is also its end, and report 0.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// A person scrolls a list until the row they want is in view before they press it; a script
// click does the same for an object inside a scroll view.
void ScrollIntoView(GameObject& object) {
    // The climb starts at the parent and goes on past the first view, so nested views each get
    // their turn. Both rectangles are read afresh at each level, because an inner scroll may have
    // moved the target.
    for (GameObject* a = object.parent(); a; a = a->parent()) {
        ScrollView* view = a->GetComponent<ScrollView>();
        if (!view) continue;
        const Rect viewport = a->ScreenRect();
        const Rect target = object.ScreenRect();
        // For a target of height 100 in a viewport of 400 the inset is 50, so the centre must lie
        // 50 to 350 from the viewport's y, which means the row is wholly inside. The cap at half
        // the viewport keeps that band from turning inside out for a target taller than the view;
        // then only the middle passes.
        const float inset = std::min(target.h * 0.5f, viewport.h * 0.5f);
        const float centre = target.Center().y;
        if (centre >= viewport.y + inset && centre <= viewport.y + viewport.h - inset) continue;
        const float scale = a->Layout().scale.y;
        // The distance between the screen rectangles is divided by the view's scale before it is
        // handed on: centres at 300 and 100 with scale 0.5 give 400. A scale of zero would mean a
        // division by zero, so such a view is left alone.
        if (scale > 0.0f) view->ScrollBy((viewport.Center().y - centre) / scale);
    }
}

std::string Describe(Vec2 p) {
    std::ostringstream s;
    s << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
    return s.str();
}
}  // namespace

ScriptError::ScriptError(const std::string& file, int line, const std::string& what)
    : std::runtime_error("script " + Excerpt(file, 300) + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what),
      line_(line) {}

// Returns an empty string when the press was queued, else the reason it was not. No frame is run
// here; that is left to the caller. The object is scrolled into view before its centre is read, as
// the scroll moves it; a refusal after that point leaves the list scrolled.
std::string PressObject(Scene& scene, GameObject& object) {
    Button* button = object.GetComponent<Button>();
    if (!button) return "the object has no button";
    if (!scene.IsDrawn(object)) return "the object is hidden by a disabled drawing layer";
    ScrollIntoView(object);
    const Vec2 centre = object.ScreenRect().Center();
    // A press goes by position, not by object, so a button covered by another would send it
    // astray; comparing the hit with the wanted button catches that before anything is queued.
    Button* reached = scene.HitTest(centre);
    if (reached != button)
        return "a press at its centre " + Describe(centre) + " would reach " +
               (reached ? "the button of '" + reached->gameObject().name() + "'" : "no button");
    if (!button->interactable) return "the button is not interactable";
    scene.input().QueuePointer({PointerEvent::Kind::Down, centre});
    scene.input().QueuePointer({PointerEvent::Kind::Up, centre});
    return {};
}

// FindAny only helps to word the refusal: it tells an object that exists but is inactive from a
// name that matches nothing.
std::string PressByName(Scene& scene, const std::string& name) {
    GameObject* object = scene.Find(name);
    if (!object) return scene.FindAny(name) ? "the object is not active" : "no such object";
    return PressObject(scene, *object);
}

Script ParseScript(const std::string& text, const std::string& fileName) {
    Script script;
    script.fileName = fileName;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& why) { throw ScriptError(fileName, number, why); };

        const auto space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        std::istringstream restWords(rest);
        std::vector<std::string> args;
        for (std::string a; restWords >> a;) args.push_back(a);

        ScriptCommand c;
        c.line = number;
        auto noArguments = [&](ScriptCommand::Kind kind) {
            if (!args.empty()) fail(word + " takes no argument");
            c.kind = kind;
        };
        if (word == "click" || word == "print" || word == "shown") {
            // The rest of the line is the name, so names with spaces work.
            if (rest.empty()) fail(word + " needs an object name");
            c.kind = word == "click"   ? ScriptCommand::Kind::Click
                     : word == "print" ? ScriptCommand::Kind::Print
                                       : ScriptCommand::Kind::Shown;
            c.argument = rest;
        } else if (word == "scroll") {
            // The last word is the position; the name before it may hold spaces.
            const auto cut = rest.find_last_of(" \t");
            double position = -1;
            // "scroll Cat List 0.5" is cut before 0.5, leaving "Cat List" as the name. With a
            // single word after the command there is no cut, and the test fails before the substr
            // is tried.
            if (cut == std::string::npos || !ParseNumber(rest.substr(cut + 1), position) || position < 0 ||
                position > 1)
                fail("scroll needs an object name and a position from 0 (bottom) to 1 (top)");
            c.kind = ScriptCommand::Kind::Scroll;
            c.argument = Trim(rest.substr(0, cut));
            c.position = position;
        } else if (word == "drag") {
            double v[5] = {0, 0, 0, 0, kDefaultDragSeconds};
            bool ok = args.size() == 4 || args.size() == 5;
            // With four numbers the loop leaves v[4] at its default, so "drag 100 200 100 600"
            // takes 0.25 seconds.
            for (size_t k = 0; ok && k < args.size(); ++k) ok = ParseNumber(args[k], v[k]);
            if (!ok || v[4] <= 0 || v[4] > kMaxDragSeconds)
                fail(
                    "drag needs X1 Y1 X2 Y2 in reference pixels (Y from the bottom) and optionally "
                    "the seconds it takes, more than 0 and at most 60");
            c.kind = ScriptCommand::Kind::Drag;
            c.point = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            c.endPoint = {static_cast<float>(v[2]), static_cast<float>(v[3])};
            c.seconds = v[4];
        } else if (word == "tap") {
            double x = 0, y = 0;
            if (args.size() != 2 || !ParseNumber(args[0], x) || !ParseNumber(args[1], y))
                fail("tap needs two numbers, X and Y in reference pixels (Y from the bottom)");
            c.kind = ScriptCommand::Kind::Tap;
            c.point = {static_cast<float>(x), static_cast<float>(y)};
        } else if (word == "frames") {
            char* end = nullptr;
            const long long n = args.size() == 1 ? std::strtoll(args[0].c_str(), &end, 10) : -1;
            // end is null unless there was exactly one argument, so the count must be tested
            // before *end. A number too big for long long is clamped by strtoll and then fails the
            // upper limit.
            if (args.size() != 1 || *end != '\0' || n < 0 || n > 100000000)
                fail("frames needs a whole number of frames from 0 to 100000000");
            c.kind = ScriptCommand::Kind::Frames;
            c.frames = n;
        } else if (word == "wait") {
            double s = 0;
            if (args.size() != 1 || !ParseNumber(args[0], s) || s < 0 || s > kMaxWaitSeconds)
                fail("wait needs a number of seconds from 0 to 2592000");
            c.kind = ScriptCommand::Kind::Wait;
            c.seconds = s;
        } else if (word == "key") {
            if (args.size() != 1 || args[0] != "back") fail("key knows only: key back");
            c.kind = ScriptCommand::Kind::KeyBack;
        } else if (word == "pause") {
            noArguments(ScriptCommand::Kind::Pause);
        } else if (word == "resume") {
            noArguments(ScriptCommand::Kind::Resume);
        } else if (word == "quit") {
            noArguments(ScriptCommand::Kind::Quit);
        } else if (word == "screenshot") {
            if (rest.empty()) fail("screenshot needs a file name ending in .png");
            if (rest.size() < 5 || rest.compare(rest.size() - 4, 4, ".png") != 0)
                fail("screenshot writes PNG: the file name must end in .png");
            c.kind = ScriptCommand::Kind::Screenshot;
            c.argument = rest;
        } else {
            fail("unknown command " + Quoted(word) +
                 " (commands: click, tap, drag, scroll, frames, wait, key back, pause, resume, quit, "
                 "print, shown, screenshot)");
        }
        script.commands.push_back(c);
    }
    return script;
}

Script LoadScript(const std::string& path) {
    LimitedRead read = ReadTextFileLimited(path, kMaxScriptBytes);
    if (!read.text) throw ScriptError(path, 0, read.error);
    return ParseScript(*read.text, path);
}

ScriptRunner::ScriptRunner(Scene& scene, ScriptHost& host, double frameTime, std::ostream& out)
    : scene_(scene), host_(host), frameTime_(frameTime), out_(out) {}

// Quit ends the loop here, so commands after it are parsed but not run; the Quit case in Execute
// only completes the switch.
void ScriptRunner::Run(const Script& script) {
    for (const auto& c : script.commands) {
        if (host_.CloseRequested()) return;
        if (c.kind == ScriptCommand::Kind::Quit) return;
        Execute(c, script.fileName);
    }
}

void ScriptRunner::Frames(std::int64_t n) {
    for (std::int64_t i = 0; i < n && !host_.CloseRequested(); ++i) host_.RunFrame(frameTime_);
}

void ScriptRunner::Execute(const ScriptCommand& c, const std::string& file) {
    using Kind = ScriptCommand::Kind;
    // A paused game runs no frame, so a press or a key would wait and land after `resume`,
    // long after the line that asked for it: refuse it here instead.
    if (scene().paused() && (c.kind == Kind::Click || c.kind == Kind::Tap || c.kind == Kind::Drag ||
                             c.kind == Kind::Scroll || c.kind == Kind::KeyBack))
        throw ScriptError(file, c.line, "the game is paused; no press or key reaches it until resume");
    switch (c.kind) {
        case Kind::Click: Click(c, file); break;
        case Kind::Tap:
            scene().input().QueuePointer({PointerEvent::Kind::Down, c.point});
            scene().input().QueuePointer({PointerEvent::Kind::Up, c.point});
            Frames(1);
            break;
        case Kind::Drag: Drag(c); break;
        case Kind::Scroll: Scroll(c, file); break;
        case Kind::Frames: Frames(c.frames); break;
        case Kind::Wait: {
            // Counted in frames rather than read off the game clock, which stands still
            // while the game is paused: a wait then still ends.
            const double steps = c.seconds / frameTime_;
            // Rounds up to whole frames, so 0.25 s at 0.1 s a frame takes 3. The small subtraction
            // absorbs rounding in the division: a quotient of 3.0000000001 gives 3 frames, not 4.
            // A wait of 0 runs none.
            Frames(static_cast<std::int64_t>(std::ceil(steps - 1e-6)));
            break;
        }
        case Kind::KeyBack:
            scene().input().QueueBackKey();
            Frames(1);
            break;
        case Kind::Pause: scene().ReportPause(true); break;
        case Kind::Resume: scene().ReportPause(false); break;
        case Kind::Quit: break;
        case Kind::Print: Print(c, file); break;
        case Kind::Shown: Shown(c, file); break;
        case Kind::Screenshot: {
            try {
                host_.SaveScreenshot(c.argument);
            } catch (const std::exception& e) {
                throw ScriptError(file, c.line, e.what());
            }
            break;
        }
    }
}

void ScriptRunner::Click(const ScriptCommand& c, const std::string& file) {
    const std::string why = PressByName(scene(), c.argument);
    if (!why.empty()) throw ScriptError(file, c.line, "click " + Excerpt(c.argument) + ": " + why);
    // PressByName has only queued the press; this frame lets it land before the next command of
    // the script is executed.
    Frames(1);
}

void ScriptRunner::Print(const ScriptCommand& c, const std::string& file) {
    // Hidden labels can be read too; an active object of that name comes first.
    GameObject* object = scene().Find(c.argument);
    if (!object) object = scene().FindAny(c.argument);
    if (!object) throw ScriptError(file, c.line, "print " + Excerpt(c.argument) + ": no such object");
    const Label* label = object->GetComponentInChildren<Label>();
    if (!label) throw ScriptError(file, c.line, "print " + Excerpt(c.argument) + ": the object has no label");
    // One line per print, so a caller can read the answers line by line.
    std::string text = label->text;
    for (char& ch : text)
        if (ch == '\n' || ch == '\r') ch = ' ';
    out_ << text << '\n' << std::flush;
}

void ScriptRunner::Drag(const ScriptCommand& c) {
    // A press, one move a frame along the line, and a release: the real input path, so a
    // drag over a list scrolls it as a finger would.
    const std::int64_t steps =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(c.seconds / frameTime_ - 1e-6)));
    scene().input().QueuePointer({PointerEvent::Kind::Down, c.point});
    for (std::int64_t i = 1; i <= steps && !host_.CloseRequested(); ++i) {
        // steps is at least 1, so even a drag shorter than a frame moves. 0.25 s at 0.1 s a frame
        // gives 3 steps with t at 1/3, 2/3 and 1, so the last move lands on the end point before
        // the release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 at{c.point.x + (c.endPoint.x - c.point.x) * t, c.point.y + (c.endPoint.y - c.point.y) * t};
        scene().input().QueuePointer({PointerEvent::Kind::Move, at});
        host_.RunFrame(frameTime_);
    }
    // The release is queued even when a close request cut the loop short, but Frames then runs
    // nothing.
    scene().input().QueuePointer({PointerEvent::Kind::Up, c.endPoint});
    Frames(1);
}

void ScriptRunner::Scroll(const ScriptCommand& c, const std::string& file) {
    auto fail = [&](const std::string& why) {
        throw ScriptError(file, c.line, "scroll " + Excerpt(c.argument) + ": " + why);
    };
    GameObject* object = scene().Find(c.argument);
    if (!object) fail(scene().FindAny(c.argument) ? "the object is not active" : "no such object");
    ScrollView* view = object->GetComponent<ScrollView>();
    if (!view) fail("the object is no scroll view");
    // The position is taken as it is: ParseScript has already held it between 0 and 1, and a
    // command built by hand must keep to the same range.
    view->verticalPosition = static_cast<float>(c.position);
    view->LateApply();
    Frames(1);
}

// A name that matches nothing is an error, not "hidden", so a typo cannot pass for an answer. An
// inactive object is still looked up and judged by IsDrawn.
void ScriptRunner::Shown(const ScriptCommand& c, const std::string& file) {
    GameObject* object = scene().Find(c.argument);
    if (!object) object = scene().FindAny(c.argument);
    if (!object) throw ScriptError(file, c.line, "shown " + Excerpt(c.argument) + ": no such object");
    out_ << (scene().IsDrawn(*object) ? "shown" : "hidden") << '\n' << std::flush;
}
