#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/NotificationService.h"

// The local notification service of the desktop. Channels and scheduled notifications live
// in one JSON file of the data directory; `purrflux --deliver-reminders` (run by a systemd
// user timer) shows those that have fallen due and marks them delivered. Every change
// re-reads the file under a lock beside it, so the game and the deliverer never undo each
// other's work, and writes it atomically, like the save. A file that cannot be read (no
// regular file, too large, not a schedule) is kept aside under a dated name, as a damaged
// save is, and a fresh schedule begins: one line goes to `warnings`.
class FileNotificationService : public NotificationService {
public:
    struct Entry {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
        bool delivered = false;
    };
    struct Schedule {
        std::vector<NotificationChannel> channels;
        std::vector<Entry> notifications;
    };

    explicit FileNotificationService(std::string path);
    FileNotificationService(std::string path, std::ostream& warnings);

    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification, const std::string& channelId, int id) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) override;
    void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                     const std::string& channelId) override;
    void CancelNotification(int id) override;

    // What the file held at the last read or change.
    const Schedule& schedule() const { return schedule_; }

    // Offers every notification due at `now` and not yet delivered to `show` (in order of
    // fire time), with its channel (nullptr when that channel was never registered); each it
    // shows (returns true for) is marked delivered right away. The schedule is not locked
    // while `show` runs. Returns how many were shown.
    using ShowFunction = std::function<bool(const Entry&, const NotificationChannel*)>;
    int DeliverDue(const LocalDateTime& now, const ShowFunction& show);

    const std::string& path() const { return path_; }

private:
    // Runs `change` on the schedule as the file holds it now, then writes it back.
    void Change(const std::function<bool(Schedule&)>& change);
    void Reload();
    void Write();
    void Warn(const std::string& message);

    std::string path_;
    std::ostream& warnings_;
    Schedule schedule_;
    bool warnedUnreadable_ = false;
    bool warnedUnwritable_ = false;
    bool keptInPlace_ = false;  // an unusable file that could not be moved aside: never written over
};

// The schedule as JSON text and back; the reader throws std::runtime_error on any fault.
std::string ScheduleToJson(const FileNotificationService::Schedule& schedule);
FileNotificationService::Schedule ScheduleFromJson(const std::string& text);
