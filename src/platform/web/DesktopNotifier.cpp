#include "platform/desktop/DesktopNotifier.h"

// The page has no desktop notification server to speak to; reminders stay scheduled.
DesktopNotifier::DesktopNotifier(const std::string&) {}

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Show(const Message&, std::string& error) {
    error = "the browser build shows no desktop notifications";
    return false;
}
