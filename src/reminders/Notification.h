#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/NotificationService.h"

// The return reminders: at every start, five local notifications in the current language,
// one to ten days ahead, on the game's own channel. Each start replaces the five of the
// last one, so a player who keeps coming back keeps pushing them into the future.
class Notification : public Component {
public:
    LocalDateTime dateNot1, dateNot2, dateNot3, dateNot4, dateNot5;
    std::optional<std::string> notificationTitle1, notificationText1;
    std::optional<std::string> notificationTitle2, notificationText2;
    std::optional<std::string> notificationTitle3, notificationText3;
    std::optional<std::string> notificationTitle4, notificationText4;
    std::optional<std::string> notificationTitle5, notificationText5;

    static constexpr const char* kChannelId = "purrflux_channel";
    // Days after the start at which reminders 1..5 fire, one row drawn at every start.
    static constexpr int kDayPatterns[5][5] = {
        {1, 3, 6, 8, 10}, {10, 8, 6, 3, 1}, {3, 1, 8, 6, 10}, {10, 8, 3, 1, 6}, {3, 1, 8, 10, 6}};

    void Start() override;
    void LangChanger();
    void SendNotificationOne();
    void SendNotificationTwo();
    void SendNotificationThree();
    void SendNotificationFour();
    void SendNotificationFive();
    void CheckNotificationsStatus(int id, const LocalNotification& newNotification);

    // The row of the day patterns drawn at the last start.
    int dayPattern() const { return dayPattern_; }

private:
    void Send(int k, const LocalDateTime& fireTime, const std::optional<std::string>& title,
              const std::optional<std::string>& text, const char* largeIcon);
    NotificationService* service() const;
    int dayPattern_ = 0;
};
