/*
 * Schedules five local reminders: Start registers the channel, loads the texts, draws a row of day
 * offsets, works out the dates and passes each reminder through Send. Send submits it under a
 * fixed id, then hands the same notification to CheckNotificationsStatus, which acts on the status
 * reported for that id. Texts and dates wait in public fields in between, so they must be filled
 * before the sending methods run.
 */
#include "reminders/Notification.h"

#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "reminders/ReminderTexts.h"

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
}

NotificationService* Notification::service() const { return scene().services().notifications; }

void Notification::Start() {
    scene().SetTargetFrameRate(300);
    // Must come before the sends below, which copy the titles and texts as they stand at that
    // moment.
    LangChanger();

    const Services& services = scene().services();
    if (NotificationService* notifications = service()) {
        NotificationChannel channel;
        channel.id = kChannelId;
        channel.name = "Purrflux Channel";
        channel.description = "Generic notifications";
        channel.importance = 3;
        notifications->RegisterChannel(channel);
    }

    // Indexes the five rows of kDayPatterns, so it must stay within 0 to 4; without a random
    // source row 0 is used.
    dayPattern_ = services.random ? services.random->RangeInt(0, 5) : 0;
    LocalDateTime* dates[5] = {&dateNot1, &dateNot2, &dateNot3, &dateNot4, &dateNot5};
    // With row 2, {3, 1, 8, 6, 10}, reminder 1 fires 3 * 86400 = 259200 seconds from now. Without
    // a clock the dates keep their values.
    for (int k = 0; k < 5; ++k)
        if (services.clock)
            *dates[k] = AddSeconds(services.clock->Now(), kDayPatterns[dayPattern_][k] * kSecondsPerDay);

    SendNotificationOne();
    SendNotificationTwo();
    SendNotificationThree();
    SendNotificationFour();
    SendNotificationFive();
}

// Without a table, a language or texts for it, the earlier texts stay in place; fields never
// filled go out as empty strings.
void Notification::LangChanger() {
    const TranslationTable* table = scene().services().translations;
    const std::optional<std::string> language = table ? table->CurrentLanguage() : std::nullopt;
    if (!language) return;
    const ReminderLanguage* texts = FindReminderTexts(*language);
    if (!texts) return;
    std::optional<std::string>* fields[5][2] = {{&notificationTitle1, &notificationText1},
                                                {&notificationTitle2, &notificationText2},
                                                {&notificationTitle3, &notificationText3},
                                                {&notificationTitle4, &notificationText4},
                                                {&notificationTitle5, &notificationText5}};
    for (int k = 0; k < 5; ++k) {
        *fields[k][0] = std::string(texts->reminders[static_cast<size_t>(k)].title);
        *fields[k][1] = std::string(texts->reminders[static_cast<size_t>(k)].text);
    }
}

void Notification::Send(int k, const LocalDateTime& fireTime, const std::optional<std::string>& title,
                        const std::optional<std::string>& text, const char* largeIcon) {
    NotificationService* notifications = service();
    if (!notifications) return;
    LocalNotification n;
    n.title = title.value_or("");
    n.text = text.value_or("");
    n.smallIcon = "icon_1";
    n.largeIcon = largeIcon;
    n.fireTime = fireTime;
    n.style = 2;  // big text
    // Reminders 1 to 5 get ids 10001 to 10005, the same at every start, so a later run addresses
    // the earlier ones.
    const int id = 10000 + k;
    notifications->SendNotification(n, kChannelId, id);
    CheckNotificationsStatus(id, n);
}

void Notification::SendNotificationOne() { Send(1, dateNot1, notificationTitle1, notificationText1, "icon_4"); }
void Notification::SendNotificationTwo() { Send(2, dateNot2, notificationTitle2, notificationText2, "icon_2"); }
void Notification::SendNotificationThree() { Send(3, dateNot3, notificationTitle3, notificationText3, "icon_5"); }
void Notification::SendNotificationFour() { Send(4, dateNot4, notificationTitle4, notificationText4, "icon_3"); }
void Notification::SendNotificationFive() { Send(5, dateNot5, notificationTitle5, notificationText5, "icon_0"); }

// A delivered reminder is cancelled before its id is used again; a scheduled one is updated in
// place.
void Notification::CheckNotificationsStatus(int id, const LocalNotification& newNotification) {
    NotificationService* notifications = service();
    if (!notifications) return;
    switch (notifications->CheckScheduledNotificationStatus(id)) {
        case NotificationStatus::Unknown: notifications->SendNotification(newNotification, kChannelId); break;
        case NotificationStatus::Delivered:
            notifications->CancelNotification(id);
            notifications->SendNotification(newNotification, kChannelId, id);
            break;
        case NotificationStatus::Scheduled:
            notifications->UpdateScheduledNotification(id, newNotification, kChannelId);
            break;
        default: break;
    }
}
