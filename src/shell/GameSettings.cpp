/*
 * Runs the settings window and the actions behind it. Awake reads the stored settings and applies
 * the sound switch; Update then polls for a pending import answer and, while the window is
 * visible, redraws both switches and handles the back key. Export asks the save for its record
 * text and tries a download first, then the clipboard and a file. Import gets a text from the
 * platform's dialog or the clipboard and passes it to the import window, which judges it. Results
 * and failures of an export appear on the status line.
 */
#include "shell/GameSettings.h"

#include <exception>
#include <filesystem>
#include <iostream>

#include "persistence/SaveLoadCommon.h"
#include "persistence/SaveTransfer.h"
#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/ScreenText.h"
#include "platform/SoundEffects.h"
#include "platform/Toggle.h"
#include "rewards/RateUsScript.h"
#include "shell/CloseWithClip.h"
#include "shell/ImportWindow.h"
#include "shell/ResetWindow.h"

namespace {
const Color kSwitchOn = Color::Hex(0x2BB3A8);
const Color kSwitchOff = Color::Hex(0xC9B8A8);
// The knob's centre from the track's middle, either way.
constexpr float kKnobTravel = 24.0f;

void Say(const std::string& line) { std::cerr << line << std::endl; }
}  // namespace

void GameSettings::Awake() {
    const Services& services = scene().services();
    PlayerSettingsRead read = ReadPlayerSettings(services.dataDirectory, services.clock);
    if (!read.report.empty()) Say(read.report);
    settings_ = read.settings;
    if (soundEffects) soundEffects->mute = !settings_.soundEffects;
}

void GameSettings::Update() {
    // Polled before the visibility check below, so an answer is still collected when the settings
    // window has been closed in the meantime.
    if (waitingForImport_) TakeImportAnswer();
    if (!settingsWindow || !settingsWindow->activeInHierarchy()) return;
    ShowSwitches();
    // The branches exclude each other, so one press closes one window: with the import window over
    // the settings, the first press closes the import and a later one the settings.
    if (!scene().input().BackKeyDown()) return;
    // The topmost window goes first.
    if (importWindow && importWindow->gameObject().activeInHierarchy())
        importWindow->OnClickNo();
    else if (resetWindow && resetWindow->gameObject().activeInHierarchy())
        resetWindow->OnClickNo();
    else
        CloseSettings();
}

void GameSettings::ShowSwitches() {
    const auto show = [](const SwitchLook& look, bool on) {
        if (look.track) look.track->shape.fill = on ? kSwitchOn : kSwitchOff;
        if (look.knob) look.knob->rect.localPosition.x = on ? kKnobTravel : -kKnobTravel;
    };
    // The toggle is on while the music is off, hence the negation; without a toggle the switch
    // shows the music as on. The sound switch reads the stored setting directly.
    show(musicSwitch, !(musicToggle && musicToggle->isOn));
    show(soundSwitch, settings_.soundEffects);
}

void GameSettings::OpenSettings() {
    // The window stays active until its closing clip ends, so a press during that clip returns
    // here too.
    if (!settingsWindow || settingsWindow->activeSelf()) return;
    if (statusLine) statusLine->text = PhraseText(*this, "SettingsTransferHint");
    // Update skips hidden windows, so the switches are set here to be right before the window is
    // shown.
    ShowSwitches();
    settingsWindow->SetActive(true);
    if (auto* player = settingsWindow->GetComponent<AnimationPlayer>()) player->Play("SettingsOpen");
}

void GameSettings::CloseSettings() {
    if (settingsWindow) CloseWithClip(*settingsWindow, "SettingsClose", [this] { HideSettings(); });
}

void GameSettings::HideSettings() {
    if (settingsWindow) settingsWindow->SetActive(false);
}

// The note button's toggle is the music's one switch: both show the same state.
void GameSettings::OnClickMusic() {
    if (musicToggle) musicToggle->Flip();
}

void GameSettings::OnClickSound() {
    // The setting and the mute flag change before the write, so a failed write leaves the switch
    // working and only costs its being remembered.
    settings_.soundEffects = !settings_.soundEffects;
    if (soundEffects) soundEffects->mute = !settings_.soundEffects;
    try {
        WritePlayerSettings(scene().services().dataDirectory, settings_);
    } catch (const std::exception& e) {
        // The switch works for this run all the same.
        Say(std::string("purrflux: the settings could not be kept: ") + e.what());
        if (statusLine) statusLine->text = PhraseText(*this, "SettingsNotKept");
    }
}

void GameSettings::OnClickRate() {
    if (rateButton) rateButton->OnClickRateUs();
}

void GameSettings::OnClickExport() {
    if (!save || !statusLine) return;
    const Services& services = scene().services();
    std::string text;
    try {
        // The text is made before anything is handed out: if this throws, no download, clipboard
        // copy or file is attempted.
        text = save->SaveAndGiveRecordText();
    } catch (const std::exception& e) {
        Say(std::string("purrflux: the game could not be exported: ") + e.what());
        statusLine->text = PhraseText(*this, "SettingsExportFailed");
        return;
    }
    // One time serves both the download's name and the file's name. Without a clock a default date
    // is used.
    const LocalDateTime now = services.clock ? services.clock->Now() : LocalDateTime{};
    // The browser hands the file over itself, as a download (and copies the text).
    const DeviceInfo::HandedOver handed =
        services.device ? services.device->OfferDownload(ExportFileName(now), text) : DeviceInfo::HandedOver{};
    if (handed.downloaded) {
        statusLine->text =
            OnItsOwnLine(handed.copied ? "SettingsDownloadedBoth" : "SettingsDownloaded", ExportFileName(now));
        return;
    }
    // The clipboard and the file are tried independently, so either can succeed alone. If the copy
    // works and the write throws, `written` stays empty and the player is told of the clipboard;
    // if both fail, the export is reported as failed.
    const bool copied = services.device && services.device->SetClipboardText(text);
    std::string written;
    try {
        written = WriteExportFile(services.dataDirectory, text, now);
    } catch (const std::exception& e) {
        Say(std::string("purrflux: the export could not be written: ") + e.what());
    }
    if (!written.empty()) {
        Say("purrflux: exported the game to " + written + (copied ? " and the clipboard" : ""));
        // Where it went, inside the data directory the player knows from the README.
        const std::string shown = std::string(kExportFolder) + "/" + std::filesystem::path(written).filename().string();
        statusLine->text = OnItsOwnLine(copied ? "SettingsExportedBoth" : "SettingsExportedFile", shown);
    } else {
        statusLine->text = PhraseText(*this, copied ? "SettingsExportedClipboard" : "SettingsExportFailed");
    }
}

// The phrase of `key`, then `path` on a line of its own: a path has no space to break at.
std::string GameSettings::OnItsOwnLine(const std::string& key, const std::string& path) const {
    // Trailing spaces would be left hanging before the line break: "Kept in " with the path "a/b"
    // becomes "Kept in", then "a/b" on the next line.
    std::string says = PhraseText(*this, key);
    while (!says.empty() && says.back() == ' ') says.pop_back();
    return says + "\n" + path;
}

void GameSettings::OnClickImport() {
    // A second press while the platform's dialog is open is ignored, so one request is pending at
    // a time.
    if (!importWindow || waitingForImport_) return;
    DeviceInfo* device = scene().services().device;
    // The browser asks in a dialog of its own; its answer comes in a later frame.
    const DeviceInfo::ImportDialogTexts texts{
        PhraseText(*this, "ImportDialogTitle"), PhraseText(*this, "ImportDialogHint"),
        PhraseText(*this, "ImportDialogCheck"), PhraseText(*this, "ImportNoCaption")};
    if (device && device->AskForImport(texts)) {
        waitingForImport_ = true;
        return;
    }
    // Reached when there is no device or it did not open a dialog. No device, no clipboard text
    // and an empty text all end in the same refusal.
    const std::optional<std::string> text = device ? device->ClipboardText() : std::nullopt;
    if (!text || text->empty()) {
        importWindow->ShowRefusal(PhraseText(*this, "ImportNothing"));
        return;
    }
    importWindow->ShowCandidate(*text);
}

void GameSettings::TakeImportAnswer() {
    DeviceInfo* device = scene().services().device;
    const std::optional<std::string> answer = device ? device->TakeImportAnswer() : std::nullopt;
    // No value means the dialog is still open, so the wait goes on; an empty string is an answer
    // and ends it.
    if (!answer) return;
    waitingForImport_ = false;
    // Closed without a text: nothing to say.
    if (!answer->empty() && importWindow) importWindow->ShowCandidate(*answer);
}

void GameSettings::OnClickReset() {
    if (resetWindow) resetWindow->Open();
}
