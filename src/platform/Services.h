#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Platform services the game logic uses. Each is a small interface with a desktop
// implementation and, where a test needs one, a test double.

// A local wall-clock date and time (no time zone arithmetic: the game compares local times).
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

// True when the fields name a real calendar moment (month 1..12, day within the month, ...).
bool IsValidLocalDateTime(const LocalDateTime& t);
// Seconds from `from` to `to`, both read as plain calendar times (may be negative).
std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
// Adds seconds to a calendar time.
LocalDateTime AddSeconds(const LocalDateTime& t, std::int64_t seconds);
// Parses "YYYY-MM-DDTHH:MM:SS"; nullopt if malformed or not a real date.
std::optional<LocalDateTime> ParseLocalDateTime(const std::string& text);
// "YYYY-MM-DDTHH:MM:SS", the form ParseLocalDateTime reads.
std::string FormatLocalDateTime(const LocalDateTime& t);

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() const = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [lo, hi], both ends included.
    virtual float Range(float lo, float hi) = 0;
    // Uniform integer in [lo, hiExclusive).
    virtual int RangeInt(int lo, int hiExclusive) = 0;
};

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // The device language as an English language name ("English", "German", ...), or
    // "Unknown" when it cannot be told.
    virtual std::string Language() const = 0;
    // Opens a URL with the application registered for it; false if none could.
    virtual bool OpenUrl(const std::string& url) = 0;
    // The clipboard: puts `text` on it (false when it could not), and the text on it now
    // (nullopt when there is none or it cannot be read). None by default.
    virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
    virtual std::optional<std::string> ClipboardText() const { return std::nullopt; }

    // A saved game handed to the player as a file to keep, where the platform does that
    // itself: the browser offers a download, and copies the text when the page may. Nothing
    // is handed over by default: the game then writes the file itself.
    struct HandedOver {
        bool downloaded = false;
        bool copied = false;
    };
    virtual HandedOver OfferDownload(const std::string& /*fileName*/, const std::string& /*text*/) { return {}; }
    // The texts of the platform's own import dialog, in the current language.
    struct ImportDialogTexts {
        std::string title, hint, check, cancel;
    };
    // Asks the player for a saved game to import in a dialog of the platform's own (the
    // browser's: a chosen file or pasted text); the answer comes later, through
    // TakeImportAnswer. False where there is none: the clipboard is read instead.
    virtual bool AskForImport(const ImportDialogTexts& /*texts*/) { return false; }
    // The dialog's answer once it has come: the text given, empty when the player closed it
    // without one; nullopt while it is open (and once the answer was taken).
    virtual std::optional<std::string> TakeImportAnswer() { return std::nullopt; }
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual std::optional<std::string> GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // The size in bytes of the value under `key` (nullopt when there is none), without
    // reading the value where the store can tell.
    virtual std::optional<std::size_t> ValueSize(const std::string& key) = 0;
};

// Starts the game again from what is stored, as at a launch: whoever runs the frames builds
// the screen anew once the frame that asked has ended. Asked after a new game or an import.
class GameRestart {
public:
    virtual ~GameRestart() = default;
    virtual void Request() = 0;
};

class TranslationTable;
class AdService;
class NotificationService;

// What a screen needs from the platform. Pointers are owned by whoever builds the screen.
struct Services {
    LocalClock* clock = nullptr;
    RandomSource* random = nullptr;
    DeviceInfo* device = nullptr;
    TranslationTable* translations = nullptr;
    KeyValueStore* keyValueStore = nullptr;
    AdService* ads = nullptr;  // none: no video is ever ready
    NotificationService* notifications = nullptr;
    GameRestart* restart = nullptr;  // none: the game cannot be started again
    std::string dataDirectory;       // per-user application data directory
    std::string contentDirectory;    // authored content (cats.json, lang/, pictures/)
};
