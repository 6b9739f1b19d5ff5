#pragma once
#include <string>

// Puts notifications on the desktop through the freedesktop notification interface
// (libnotify over the session bus).
class DesktopNotifier {
public:
    struct Message {
        std::string title;
        std::string body;
        std::string icon;       // icon name of the theme or an absolute file path; may be empty
        std::string imagePath;  // a larger picture shown with it; may be empty
        bool low = false;       // low urgency (a quiet channel)
    };

    explicit DesktopNotifier(const std::string& applicationName);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Shows one message; false with `error` saying why when no notification server took it.
    bool Show(const Message& message, std::string& error);
};
