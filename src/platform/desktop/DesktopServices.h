#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "platform/LanguageList.h"
#include "platform/Services.h"

// The local wall clock of the machine.
class SystemClock : public LocalClock {
public:
    LocalDateTime Now() const override;
};

// A clock set to a given moment at start that then moves with the game's own time, so a
// scripted run is repeatable: waiting an hour of game time moves it an hour.
class GameTimeClock : public LocalClock {
public:
    explicit GameTimeClock(LocalDateTime start) : start_(start) {}
    // Where the game time comes from (seconds since the screen began); until set, 0.
    void Follow(std::function<double()> gameSeconds) { gameSeconds_ = std::move(gameSeconds); }
    LocalDateTime Now() const override;

private:
    LocalDateTime start_;
    std::function<double()> gameSeconds_;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    float Range(float lo, float hi) override;
    int RangeInt(int lo, int hiExclusive) override;

private:
    std::mt19937 engine_;
};

// The device language from the locale environment (LC_ALL, then LC_MESSAGES, then LANG):
// with the game's languages, "de_DE.UTF-8" is "German". A locale of none of `languages`
// is "Unknown".
std::string LanguageFromLocale(const std::string& locale, const LanguageList& languages);

class DesktopDevice : public DeviceInfo {
public:
    // `openUrl` hands a URL to the system (the SDL backend); the locale is read once here and
    // told as one of `languages`, unless `language` (a language name of the command line)
    // stands in for it.
    DesktopDevice(const LanguageList& languages, std::function<bool(const std::string&)> openUrl,
                  const std::optional<std::string>& language = std::nullopt);
    std::string Language() const override { return language_; }
    bool OpenUrl(const std::string& url) override;

    // The system's clipboard (the SDL backend's, with a window). Until one is given the text
    // is kept in the program, so a headless run can still copy and paste.
    void UseSystemClipboard(std::function<bool(const std::string&)> put,
                            std::function<std::optional<std::string>()> get) {
        putClipboard_ = std::move(put);
        getClipboard_ = std::move(get);
    }
    bool SetClipboardText(const std::string& text) override;
    std::optional<std::string> ClipboardText() const override;
    // The browser's page hands saved games over itself (PageHandOver.h); the desktop has none.
    HandedOver OfferDownload(const std::string& fileName, const std::string& text) override;
    bool AskForImport(const ImportDialogTexts& texts) override;
    std::optional<std::string> TakeImportAnswer() override;

private:
    std::function<bool(const std::string&)> openUrl_;
    std::string language_;
    std::function<bool(const std::string&)> putClipboard_;
    std::function<std::optional<std::string>()> getClipboard_;
    std::optional<std::string> heldText_;
};

// The per-user data directory: `requested` when given, else $XDG_DATA_HOME/purrflux or
// ~/.local/share/purrflux. Created if missing; throws std::runtime_error naming the path
// when it cannot be.
std::string PrepareDataDirectory(const std::optional<std::string>& requested);

// The authored content: content/ beside the binary, else ../share/purrflux/content from
// it, else the source tree's content directory. `executable` is the program's path.
std::string FindContentDirectory(const std::string& executable);
