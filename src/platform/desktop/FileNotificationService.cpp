#include "platform/desktop/FileNotificationService.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/TextFile.h"

using json = nlohmann::ordered_json;

namespace {

json ChannelToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"hasVibrationPattern", c.hasVibrationPattern},
            {"lockScreenVisibility", c.lockScreenVisibility}};
}

NotificationChannel ChannelFromJson(const json& j) {
    NotificationChannel c;
    c.id = j.at("id").get<std::string>();
    c.name = j.at("name").get<std::string>();
    c.description = j.at("description").get<std::string>();
    c.importance = j.at("importance").get<int>();
    c.canBypassDnd = j.at("canBypassDnd").get<bool>();
    c.canShowBadge = j.at("canShowBadge").get<bool>();
    c.enableLights = j.at("enableLights").get<bool>();
    c.enableVibration = j.at("enableVibration").get<bool>();
    c.hasVibrationPattern = j.at("hasVibrationPattern").get<bool>();
    c.lockScreenVisibility = j.at("lockScreenVisibility").get<int>();
    return c;
}

json EntryToJson(const FileNotificationService::Entry& e) {
    const LocalNotification& n = e.notification;
    return {{"id", e.id},
            {"channel", e.channelId},
            {"delivered", e.delivered},
            {"fireTime", FormatLocalDateTime(n.fireTime)},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"style", n.style},
            {"repeatIntervalSeconds", n.repeatIntervalSeconds},
            {"shouldAutoCancel", n.shouldAutoCancel},
            {"usesStopwatch", n.usesStopwatch},
            {"showTimestamp", n.showTimestamp},
            {"number", n.number},
            {"group", n.group},
            {"sortKey", n.sortKey},
            {"intentData", n.intentData}};
}

FileNotificationService::Entry EntryFromJson(const json& j) {
    FileNotificationService::Entry e;
    e.id = j.at("id").get<int>();
    e.channelId = j.at("channel").get<std::string>();
    e.delivered = j.at("delivered").get<bool>();
    LocalNotification& n = e.notification;
    const std::string fire = j.at("fireTime").get<std::string>();
    const auto time = ParseLocalDateTime(fire);
    if (!time) throw std::runtime_error("fire time '" + fire + "' is not a date and time");
    n.fireTime = *time;
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.at("smallIcon").get<std::string>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    n.style = j.at("style").get<int>();
    n.repeatIntervalSeconds = j.at("repeatIntervalSeconds").get<int>();
    n.shouldAutoCancel = j.at("shouldAutoCancel").get<bool>();
    n.usesStopwatch = j.at("usesStopwatch").get<bool>();
    n.showTimestamp = j.at("showTimestamp").get<bool>();
    n.number = j.at("number").get<int>();
    n.group = j.at("group").get<std::string>();
    n.sortKey = j.at("sortKey").get<std::string>();
    n.intentData = j.at("intentData").get<std::string>();
    return e;
}

// An exclusive lock on a file beside the schedule, held for one read-change-write. The
// schedule itself is replaced by renaming, so it cannot carry the lock.
class ScheduleLock {
public:
    explicit ScheduleLock(const std::string& schedulePath)
        : fd_(::open((schedulePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~ScheduleLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    ScheduleLock(const ScheduleLock&) = delete;
    ScheduleLock& operator=(const ScheduleLock&) = delete;

private:
    int fd_;
};

}  // namespace

std::string ScheduleToJson(const FileNotificationService::Schedule& schedule) {
    json channels = json::array(), notifications = json::array();
    for (const auto& c : schedule.channels) channels.push_back(ChannelToJson(c));
    for (const auto& e : schedule.notifications) notifications.push_back(EntryToJson(e));
    return json{{"channels", channels}, {"notifications", notifications}}.dump(2) + "\n";
}

FileNotificationService::Schedule ScheduleFromJson(const std::string& text) {
    try {
        const json doc = json::parse(text);
        if (!doc.is_object() || !doc.at("channels").is_array() || !doc.at("notifications").is_array())
            throw std::runtime_error("expected an object with the lists channels and notifications");
        FileNotificationService::Schedule schedule;
        for (const auto& c : doc.at("channels")) schedule.channels.push_back(ChannelFromJson(c));
        for (const auto& e : doc.at("notifications")) schedule.notifications.push_back(EntryFromJson(e));
        return schedule;
    } catch (const json::exception& e) {
        throw std::runtime_error(e.what());
    }
}

FileNotificationService::FileNotificationService(std::string path)
    : FileNotificationService(std::move(path), std::cerr) {}

FileNotificationService::FileNotificationService(std::string path, std::ostream& warnings)
    : path_(std::move(path)), warnings_(warnings) {
    ScheduleLock lock(path_);
    Reload();
}

void FileNotificationService::Warn(const std::string& message) { warnings_ << "purrflux: " << message << "\n"; }

void FileNotificationService::Reload() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        schedule_ = {};
        return;
    }
    std::string reason;
    if (const auto text = ReadTextFile(path_)) {
        try {
            schedule_ = ScheduleFromJson(*text);
            return;
        } catch (const std::exception& e) {
            reason = e.what();
        }
    } else {
        reason = "it cannot be read";
    }
    schedule_ = {};
    if (!warnedUnreadable_) {
        warnedUnreadable_ = true;
        Warn("reminder schedule " + path_ + " is unusable (" + reason + "); starting from an empty schedule");
    }
}

void FileNotificationService::Write() {
    try {
        WriteTextFileAtomically(path_, ScheduleToJson(schedule_));
    } catch (const std::exception& e) {
        // Reminders are a courtesy: a full disk must not stop the game.
        if (!warnedUnwritable_) {
            warnedUnwritable_ = true;
            Warn(std::string("reminders not kept: ") + e.what());
        }
    }
}

void FileNotificationService::Change(const std::function<bool(Schedule&)>& change) {
    ScheduleLock lock(path_);
    Reload();
    if (change(schedule_)) Write();
}

void FileNotificationService::RegisterChannel(const NotificationChannel& channel) {
    Change([&](Schedule& s) {
        auto it = std::find_if(s.channels.begin(), s.channels.end(),
                               [&](const NotificationChannel& c) { return c.id == channel.id; });
        if (it != s.channels.end())
            *it = channel;
        else
            s.channels.push_back(channel);
        return true;
    });
}

void FileNotificationService::SendNotification(const LocalNotification& notification, const std::string& channelId,
                                               int id) {
    Change([&](Schedule& s) {
        std::erase_if(s.notifications, [id](const Entry& e) { return e.id == id; });
        s.notifications.push_back({id, channelId, notification, false});
        return true;
    });
}

int FileNotificationService::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    int chosen = 1;
    Change([&](Schedule& s) {
        // The smallest free positive identifier.
        std::vector<int> used;
        for (const auto& e : s.notifications) used.push_back(e.id);
        std::sort(used.begin(), used.end());
        for (int id : used)
            if (id == chosen) ++chosen;
        s.notifications.push_back({chosen, channelId, notification, false});
        return true;
    });
    return chosen;
}

NotificationStatus FileNotificationService::CheckScheduledNotificationStatus(int id) {
    ScheduleLock lock(path_);
    Reload();
    for (const auto& e : schedule_.notifications)
        if (e.id == id) return e.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

void FileNotificationService::UpdateScheduledNotification(int id, const LocalNotification& notification,
                                                          const std::string& channelId) {
    Change([&](Schedule& s) {
        for (auto& e : s.notifications)
            if (e.id == id && !e.delivered) {
                e.notification = notification;
                e.channelId = channelId;
                return true;
            }
        return false;
    });
}

void FileNotificationService::CancelNotification(int id) {
    Change(
        [&](Schedule& s) { return std::erase_if(s.notifications, [id](const Entry& e) { return e.id == id; }) > 0; });
}

int FileNotificationService::DeliverDue(const LocalDateTime& now, const ShowFunction& show) {
    int shown = 0;
    Change([&](Schedule& s) {
        std::vector<Entry*> due;
        for (auto& e : s.notifications)
            if (!e.delivered && SecondsBetween(e.notification.fireTime, now) >= 0) due.push_back(&e);
        // Oldest first; identifiers are unique, so the order is complete.
        std::sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
            const std::int64_t later = SecondsBetween(a->notification.fireTime, b->notification.fireTime);
            return later != 0 ? later > 0 : a->id < b->id;
        });
        for (Entry* e : due) {
            auto channel = std::find_if(s.channels.begin(), s.channels.end(),
                                        [&](const NotificationChannel& c) { return c.id == e->channelId; });
            if (!show(*e, channel == s.channels.end() ? nullptr : &*channel)) continue;
            e->delivered = true;
            ++shown;
        }
        return shown > 0;
    });
    return shown;
}
