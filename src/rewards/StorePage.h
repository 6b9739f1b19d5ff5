#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

class DeviceInfo;

// The game's page in the store. The address is only ever made of the store's prefix and
// the store identifier set when the game is built (PURRFLUX_STORE_ID), never of anything
// read at run time.
namespace store_page {

inline constexpr std::string_view kUrlPrefix = "market://details?id=";

// The identifier the game was built with.
std::string_view Identifier();

// True for a store identifier: dot-separated segments of ASCII letters, digits and
// underscores, each beginning with a letter, at least two of them ("com.example.game").
bool IsValidIdentifier(std::string_view identifier);

// The page of `identifier`, or nullopt when it is no valid store identifier.
std::optional<std::string> UrlFor(std::string_view identifier);

// Opens the game's page with the application registered for it. A bad identifier or a
// failure to open is one line on `errors`; the game carries on either way.
void Open(DeviceInfo* device, std::ostream& errors);
void Open(DeviceInfo* device);  // errors to standard error

}  // namespace store_page
