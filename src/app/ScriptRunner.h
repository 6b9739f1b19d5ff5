#pragma once
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Math.h"

class GameObject;
class Scene;

// Presses an object as a person does: it must be active and drawn and carry an interactable
// button, and a press at its centre (once a scrolled list has brought it into view) must
// reach that button and no other. Then the press and the release are queued for the next
// frame and the answer is empty; otherwise nothing is queued and the answer says why not.
// Scripts, scenario tests and the pacing simulator's players all press through here.
std::string PressObject(Scene& scene, GameObject& object);
// The same for the object NAME (or A/B) as a script names it.
std::string PressByName(Scene& scene, const std::string& name);

// One line of a script.
struct ScriptCommand {
    enum class Kind { Click, Tap, Drag, Scroll, Frames, Wait, KeyBack, Pause, Resume, Quit, Print, Shown, Screenshot };
    Kind kind = Kind::Quit;
    int line = 0;
    std::string argument;  // object name or file name
    Vec2 point{};          // tap and the start of a drag, reference coordinates (y from the bottom)
    Vec2 endPoint{};       // the end of a drag
    std::int64_t frames = 0;
    double seconds = 0.0;   // wait, drag
    double position = 0.0;  // scroll: 0 bottom .. 1 top
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;
};

// A script that cannot be played. The message reads "script FILE:LINE: what is wrong".
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// Parses a whole script; throws ScriptError at the first bad line.
Script ParseScript(const std::string& text, const std::string& fileName);
// Reads and parses a script file; throws ScriptError (line 0) when it cannot be read.
Script LoadScript(const std::string& path);

// What a script drives besides the scene: running frames (and showing them) and screenshots.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Runs one frame of `dt` game seconds.
    virtual void RunFrame(double dt) = 0;
    // Writes what the screen shows to `path`; throws std::runtime_error on failure.
    virtual void SaveScreenshot(const std::string& path) = 0;
    // The user closed the window: the script stops as if it said quit.
    virtual bool CloseRequested() const { return false; }
    // The screen playing now, when the host has built a new one since the script began (the
    // game was started again); nullptr while it is the one the script began with.
    virtual Scene* CurrentScene() { return nullptr; }
};

// Plays a script against a loaded scene. It reports no quit itself: the caller does that
// (with saving) when Run returns, whether at `quit`, at the end or at a closed window.
class ScriptRunner {
public:
    ScriptRunner(Scene& scene, ScriptHost& host, double frameTime, std::ostream& out);
    // Throws ScriptError for a command that cannot be carried out (missing object, a press
    // that would not reach the button, a screenshot that cannot be written).
    void Run(const Script& script);

private:
    void Execute(const ScriptCommand& c, const std::string& file);
    void Click(const ScriptCommand& c, const std::string& file);
    void Drag(const ScriptCommand& c);
    void Scroll(const ScriptCommand& c, const std::string& file);
    void Print(const ScriptCommand& c, const std::string& file);
    void Shown(const ScriptCommand& c, const std::string& file);
    void Frames(std::int64_t n);
    Scene& scene() { return host_.CurrentScene() ? *host_.CurrentScene() : scene_; }

    Scene& scene_;
    ScriptHost& host_;
    double frameTime_;
    std::ostream& out_;
};
