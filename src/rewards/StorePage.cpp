/*
 * Builds the store address from the identifier compiled into the game and passes it to the device.
 * Open takes Identifier through UrlFor, which refuses whatever IsValidIdentifier rejects, so a
 * malformed identifier ends in an error line before the device is asked for anything. Nothing is
 * kept between calls.
 */
#include "rewards/StorePage.h"

#include <iostream>

#include "platform/Services.h"

#ifndef PURRFLUX_STORE_ID
#error "PURRFLUX_STORE_ID (the store identifier) is set by the build"
#endif

namespace store_page {

namespace {
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string_view Identifier() { return PURRFLUX_STORE_ID; }

bool IsValidIdentifier(std::string_view identifier) {
    // segmentStart means the next character must begin a segment. "com.example.game" counts three
    // segments and ends with the flag cleared; "com." ends with it set and "game" counts only one,
    // so both fail, as does an empty identifier.
    int segments = 0;
    bool segmentStart = true;
    for (char c : identifier) {
        if (c == '.') {
            if (segmentStart) return false;  // an empty segment
            segmentStart = true;
            continue;
        }
        if (segmentStart) {
            if (!IsAsciiLetter(c)) return false;
            ++segments;
            segmentStart = false;
        } else if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') {
            return false;
        }
    }
    return !segmentStart && segments >= 2;
}

std::optional<std::string> UrlFor(std::string_view identifier) {
    if (!IsValidIdentifier(identifier)) return std::nullopt;
    std::string url(kUrlPrefix);
    url += identifier;
    return url;
}

void Open(DeviceInfo* device, std::ostream& errors) {
    const std::optional<std::string> url = UrlFor(Identifier());
    if (!url) {
        errors << "purrflux: the store identifier this game was built with is not valid; "
                  "not opening the store page"
               << std::endl;
        return;
    }
    // A null device takes the same error path as a refused open.
    if (!device || !device->OpenUrl(*url)) errors << "purrflux: could not open the store page " << *url << std::endl;
}

void Open(DeviceInfo* device) { Open(device, std::cerr); }

}  // namespace store_page
