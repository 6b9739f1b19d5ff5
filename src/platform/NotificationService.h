#pragma once
#include <string>

#include "platform/Services.h"

// The device's local notification service: channels the player can tune, and notifications
// scheduled for a local date and time, each under a whole-number identifier.

// A channel of notifications and how loudly it may speak.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // none 0, low 2, default 3, high 4
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool hasVibrationPattern = false;
    int lockScreenVisibility = 0;  // private
};

// What one notification says and when it fires. Everything the game does not use stays zero.
struct LocalNotification {
    std::string title;  // empty: none
    std::string text;
    std::string smallIcon;  // names of the application's icons ("icon_1")
    std::string largeIcon;
    LocalDateTime fireTime;
    int style = 0;                  // 0 default, 2 big text
    int repeatIntervalSeconds = 0;  // 0: fires once
    bool shouldAutoCancel = false;
    bool usesStopwatch = false;
    bool showTimestamp = false;
    int number = 0;
    std::string group;
    std::string sortKey;
    std::string intentData;
    bool operator==(const LocalNotification&) const = default;
};

// What the service knows of an identifier.
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Registers a channel, replacing one with the same identifier.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules under `id`, replacing any earlier notification with that identifier.
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId, int id) = 0;
    // Schedules under an identifier the service chooses, which it returns.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) = 0;
    // Gives a scheduled notification new content.
    virtual void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                             const std::string& channelId) = 0;
    virtual void CancelNotification(int id) = 0;
};
