#pragma once
#include <string>

#include "persistence/PlayerSettings.h"
#include "platform/Component.h"

class AnimationPlayer;
class GameObject;
class Image;
class ImportWindow;
class Label;
class RateUsScript;
class ResetWindow;
class SaveLoadCommon;
class SoundEffects;
class Toggle;

// How an on/off switch of the settings shows its state: a coloured track with a knob at
// its right end while on, at its left end while off.
struct SwitchLook {
    Image* track = nullptr;
    GameObject* knob = nullptr;
};

// The settings window, opened by the gear under the top bar: the music and the sounds on or
// off, the language list, the rate button, and the saved game in the player's hands (export,
// import, a new game). It lives on an object of the logic layer, so the sound switch kept
// in Settings.json applies from the start whether or not the window is ever opened. The
// back key closes its topmost window.
class GameSettings : public Component {
public:
    // Authored references.
    GameObject* settingsWindow = nullptr;  // plays "SettingsOpen" and "SettingsClose"
    Toggle* musicToggle = nullptr;         // the note button's: on while the music is off
    SoundEffects* soundEffects = nullptr;
    RateUsScript* rateButton = nullptr;
    SaveLoadCommon* save = nullptr;
    Label* statusLine = nullptr;  // says where an export went, or why it did not
    ImportWindow* importWindow = nullptr;
    ResetWindow* resetWindow = nullptr;
    SwitchLook musicSwitch, soundSwitch;

    void Awake() override;
    void Update() override;

    // Invoked from the screen.
    void OpenSettings();
    void CloseSettings();
    void HideSettings();  // the end of "SettingsClose"
    void OnClickMusic();
    void OnClickSound();
    void OnClickRate();
    void OnClickExport();
    void OnClickImport();
    void OnClickReset();

    const PlayerSettings& settings() const { return settings_; }

private:
    void ShowSwitches();
    void TakeImportAnswer();
    std::string OnItsOwnLine(const std::string& key, const std::string& path) const;

    PlayerSettings settings_;
    bool waitingForImport_ = false;  // the platform's import dialog is open
};
