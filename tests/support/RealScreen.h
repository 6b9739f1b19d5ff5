#pragma once
// The real game screen, headless, played through the pointer the way a person would:
// presses go through hit testing, so a covered or disabled button is a test failure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CatCatalog.h"
#include "localization/Languages.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/TranslationTable.h"
#include "scene/GameScreen.h"

// Opens nothing: it keeps the URLs the game asked for, for the tests to read, and its
// clipboard is a string the tests can read and set.
class QuietDevice : public DeviceInfo {
public:
    std::vector<std::string> opened;
    std::optional<std::string> clipboard;
    std::string Language() const override { return "Unknown"; }
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::optional<std::string> ClipboardText() const override { return clipboard; }
};

// Counts the game's requests to start again; the test screen answers them as the program
// does, by building the screen anew after the frame.
class AskedRestart : public GameRestart {
public:
    int asked = 0;
    void Request() override { ++asked; }
};

class RealScreenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("purrflux_screen_" + std::to_string(::getpid()) + "_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        table_ = std::make_unique<TranslationTable>(RuntimeLanguages(), content_ + "/lang", "", "Unknown");
        cats_ = LoadCatCatalog(content_ + "/cats.json");
        Build();
    }
    void TearDown() override {
        scene_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // Builds and loads the screen on the test's data directory (again: a restart).
    void Build(const GameScreenOptions& options = {}) {
        scene_.reset();
        Services services;
        services.device = &device_;
        services.translations = table_.get();
        services.dataDirectory = dataDir_.string();
        services.contentDirectory = content_;
        services.clock = clock_;
        services.ads = ads_;
        services.restart = &restart_;
        options_ = options;
        scene_ = BuildGameScreen(services, ScreenMetrics{}, cats_, options);
        scene_->Load();
        scene_->Frame(kFrame);
        if (passTutorial_) PassTutorial();
    }

    // A new player meets the tutorial over the big button; tests of what comes after it tap
    // through it as a player would. A test of the first run itself clears passTutorial_
    // before SetUp builds the screen.
    void PassTutorial() {
        for (int tap = 0; tap < 8 && Shown("Tutorial"); ++tap) Tap("Tutorial");
        ASSERT_FALSE(Shown("Tutorial")) << "the tutorial did not end after eight taps";
    }

    // A press and release at the centre of the named object, which must reach its button.
    void Tap(const std::string& name) {
        GameObject* o = scene_->Find(name);
        ASSERT_NE(o, nullptr) << name;
        const Vec2 at = o->ScreenRect().Center();
        ASSERT_EQ(scene_->HitTest(at), o->GetComponent<Button>()) << name << " is covered";
        scene_->input().QueuePointer({PointerEvent::Kind::Down, at});
        scene_->input().QueuePointer({PointerEvent::Kind::Up, at});
        Frame();
    }
    void Back() {
        scene_->input().QueueBackKey();
        Frame();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
    }
    // One frame; a request to start the game again is answered after it, as the program does
    // (Build runs the new screen's first frame).
    void Frame() {
        scene_->Frame(kFrame);
        if (restart_.asked == restartsDone_) return;
        restartsDone_ = restart_.asked;
        Build(options_);
    }
    std::string LabelText(const std::string& name) const {
        GameObject* o = scene_->Find(name);
        return o && o->GetComponent<Label>() ? o->GetComponent<Label>()->text : "(no label)";
    }
    bool Shown(const std::string& name) const {
        GameObject* o = scene_->FindAny(name);
        return o && scene_->IsDrawn(*o);
    }

    bool passTutorial_ = true;
    // Services a test may hand the screen (set before Build): none by default.
    LocalClock* clock_ = nullptr;
    AdService* ads_ = nullptr;
    AskedRestart restart_;
    int restartsDone_ = 0;
    GameScreenOptions options_;

    const std::string content_ = PURRFLUX_SOURCE_CONTENT_DIR;
    QuietDevice device_;
    std::filesystem::path dataDir_;
    std::unique_ptr<TranslationTable> table_;
    CatCatalog cats_;
    std::unique_ptr<Scene> scene_;
};
