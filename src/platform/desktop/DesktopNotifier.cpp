/*
 * Sends desktop messages through libnotify, which is initialised for the whole process by the
 * constructor and shut down by the destructor, so a notifier has to live as long as messages are
 * shown. Each Show builds, sends and releases its own notification.
 */
#include "platform/desktop/DesktopNotifier.h"

#include <libnotify/notify.h>

DesktopNotifier::DesktopNotifier(const std::string& applicationName) { notify_init(applicationName.c_str()); }

DesktopNotifier::~DesktopNotifier() { notify_uninit(); }

bool DesktopNotifier::Show(const Message& message, std::string& error) {
    NotifyNotification* n = notify_notification_new(message.title.c_str(), message.body.c_str(),
                                                    message.icon.empty() ? nullptr : message.icon.c_str());
    notify_notification_set_urgency(n, message.low ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
    notify_notification_set_timeout(n, NOTIFY_EXPIRES_DEFAULT);
    // Lets the desktop group the reminders under the installed game.
    notify_notification_set_hint(n, "desktop-entry", g_variant_new_string("purrflux"));
    // The hint takes over the new variant's floating reference, so it needs no release here.
    if (!message.imagePath.empty())
        notify_notification_set_hint(n, "image-path", g_variant_new_string(message.imagePath.c_str()));
    GError* failure = nullptr;
    const bool shown = notify_notification_show(n, &failure);
    // The text is copied into `error` before the GError that owns it is freed.
    if (!shown) error = failure && failure->message ? failure->message : "the notification server did not answer";
    if (failure) g_error_free(failure);
    g_object_unref(G_OBJECT(n));
    return shown;
}
