/*
 * Shows due reminders as desktop notifications in one short run and reports the outcome as an exit
 * code. The schedule is a JSON file in the data directory; DeliverDue calls back for the due
 * entries, and the callback's result decides whether an entry is done with or stays for a later
 * run. Channel importance and icon names from the schedule are translated into the desktop's
 * message on the way.
 */
#include "app/ReminderDelivery.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/Excerpt.h"
#include "platform/desktop/DesktopNotifier.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FileNotificationService.h"

std::string ReminderSchedulePath(const std::string& dataDirectory) {
    return (std::filesystem::path(dataDirectory) / "Reminders.json").string();
}

std::string ReminderIconPicture(const std::string& iconName) {
    // The small icon is the game's own; each large one shows the cat its reminder speaks of.
    static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
        {"icon_0", "big_cat.svg"},          // "we need more Purrflux"
        {"icon_1", "purrflux_icon.svg"},    // small icon of every reminder
        {"icon_2", "cat_12_portrait.svg"},  // the angry cat
        {"icon_3", "cat_13_portrait.svg"},  // the pixel cat
        {"icon_4", "cat_01_portrait.svg"},  // the domestic cat
        {"icon_5", "cat_07_portrait.svg"},  // the fluffy one
    };
    for (const auto& [name, picture] : kIcons)
        if (name == iconName) return std::string(picture);
    return "purrflux_icon.svg";
}

int DeliverReminders(const CommandLine& options, const std::string& argv0) {
    const std::string dataDir = PrepareDataDirectory(options.dataDir);
    const std::filesystem::path pictures = std::filesystem::path(FindContentDirectory(argv0)) / "pictures";
    const LocalDateTime now = options.clock ? *options.clock : SystemClock().Now();

    FileNotificationService schedule(ReminderSchedulePath(dataDir));
    DesktopNotifier notifier("Purrflux");
    int failed = 0;
    // failed is captured by reference: after the first refusal it makes each later call return
    // false at once, so at most one error line is printed and failed never passes 1.
    schedule.DeliverDue(now, [&](const FileNotificationService::Entry& entry, const NotificationChannel* channel) {
        if (failed > 0) return false;  // the desktop refused one: the rest wait for the next run too
        DesktopNotifier::Message message;
        message.title = entry.notification.title;
        message.body = entry.notification.text;
        // Both icon names pass through the table, so an unknown or empty one still yields the path
        // of the game's own icon.
        message.icon = (pictures / ReminderIconPicture(entry.notification.smallIcon)).string();
        message.imagePath = (pictures / ReminderIconPicture(entry.notification.largeIcon)).string();
        // The null test comes first because an entry may come without a channel; such a message is
        // not marked low.
        message.low = channel && channel->importance <= 2;
        std::string error;
        if (!notifier.Show(message, error)) {
            ++failed;
            std::fprintf(stderr, "purrflux: %s\n",
                         OneLine("cannot show reminder " + std::to_string(entry.id) + ": " + error).c_str());
            return false;
        }
        std::printf("purrflux: delivered reminder %d \"%s\" (due %s)\n", entry.id, Excerpt(message.title, 200).c_str(),
                    FormatLocalDateTime(entry.notification.fireTime).c_str());
        return true;
    });
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}
