/*
 * Supplies the game with what it takes from the machine: local time, seeded random numbers, the
 * language, links, the clipboard, and the directories for data and content. Link opening and the
 * system clipboard come in as callables, and each has a fallback while none is set. Of the two
 * directory functions, PrepareDataDirectory throws when it finds nothing usable, while
 * FindContentDirectory falls back on a path fixed at compile time.
 */
#include "platform/desktop/DesktopServices.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/desktop/PageHandOver.h"

namespace fs = std::filesystem;

LocalDateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};  // a leap second reads as :59
}

LocalDateTime GameTimeClock::Now() const {
    // Without a source the clock stands still at start_.
    const double seconds = gameSeconds_ ? gameSeconds_() : 0.0;
    // Frames of 1/60 s add up to a hair under whole seconds; don't lose the second.
    return AddSeconds(start_, static_cast<std::int64_t>(std::floor(seconds + 1e-6)));
}

float SeededRandom::Range(float lo, float hi) {
    // Both ends included, as the game's ranges are.
    const double u = static_cast<double>(engine_() - std::mt19937::min()) /
                     static_cast<double>(std::mt19937::max() - std::mt19937::min());
    // u runs from 0 to 1 inclusive, so Range(2, 4) gives 2 at the engine's lowest value and 4 at
    // its highest.
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

int SeededRandom::RangeInt(int lo, int hiExclusive) {
    // An empty or one-value range returns lo without drawing, so it does not advance the seeded
    // sequence; the distribution below also requires lo <= hiExclusive - 1.
    if (hiExclusive <= lo + 1) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(engine_);
}

std::string LanguageFromLocale(const std::string& locale, const LanguageList& languages) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        // tolower is defined only for unsigned char values and EOF, so a negative char must be
        // cast first.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const LanguageEntry& language : languages)
        if (language.deviceCode == code) return language.name;
    return "Unknown";
}

namespace {
std::string LocaleFromEnvironment() {
    // A variable that is set but empty counts as unset, and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}
}  // namespace

// A given `language` is taken as it is, without a check against `languages`.
DesktopDevice::DesktopDevice(const LanguageList& languages, std::function<bool(const std::string&)> openUrl,
                             const std::optional<std::string>& language)
    : openUrl_(std::move(openUrl)),
      language_(language ? *language : LanguageFromLocale(LocaleFromEnvironment(), languages)) {}

bool DesktopDevice::OpenUrl(const std::string& url) { return openUrl_ && openUrl_(url); }

bool DesktopDevice::SetClipboardText(const std::string& text) {
    if (putClipboard_) return putClipboard_(text);
    heldText_ = text;
    return true;
}

std::optional<std::string> DesktopDevice::ClipboardText() const {
    if (getClipboard_) return getClipboard_();
    return heldText_;
}

DeviceInfo::HandedOver DesktopDevice::OfferDownload(const std::string& fileName, const std::string& text) {
    return PageOfferDownload(fileName, text);
}

bool DesktopDevice::AskForImport(const ImportDialogTexts& texts) { return PageAskForImport(texts); }

std::optional<std::string> DesktopDevice::TakeImportAnswer() { return PageTakeImportAnswer(); }

std::string PrepareDataDirectory(const std::optional<std::string>& requested) {
    fs::path dir;
    if (requested) {
        // A requested directory wins outright; a relative XDG_DATA_HOME is ignored and HOME is
        // tried instead.
        dir = *requested;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        dir = fs::path(xdg) / "purrflux";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = fs::path(home) / ".local" / "share" / "purrflux";
    } else {
        throw std::runtime_error("no data directory: neither XDG_DATA_HOME nor HOME is set (use --data-dir)");
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir))
        throw std::runtime_error("cannot use data directory " + dir.string() + ": " +
                                 (ec ? ec.message() : "not a directory"));
    // Found out now rather than at the first save, after a whole session of play.
    const fs::path probe = dir / (".purrflux-write-check-" + std::to_string(::getpid()));
    // O_EXCL refuses a name that already exists, so the probe never opens or unlinks a file it did
    // not create.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot write in data directory " + dir.string() + ": " +
                                 std::generic_category().message(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return dir.string();
}

std::string FindContentDirectory(const std::string& executable) {
    std::error_code ec;
    // The link leads to the real binary even when the program was started through PATH or a
    // symbolic link; the given path serves only when it cannot be read.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) exe = fs::absolute(executable, ec);
    const fs::path bin = exe.parent_path();
    for (const fs::path& candidate : {bin / "content", bin / ".." / "share" / "purrflux" / "content"})
        if (fs::is_directory(candidate, ec)) {
            // Resolves the ".." of the second candidate: for /opt/game/bin it gives
            // /opt/game/share/purrflux/content.
            const fs::path resolved = fs::weakly_canonical(candidate, ec);
            return ec ? candidate.lexically_normal().string() : resolved.string();
        }
    return PURRFLUX_SOURCE_CONTENT_DIR;
}
