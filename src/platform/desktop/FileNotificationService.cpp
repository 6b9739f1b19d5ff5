/*
 * Keeps reminder channels and notifications in one JSON file that the game and a separate delivery
 * run can both work on. The file is the truth and schedule_ only its latest copy: each operation
 * takes the lock, reloads the file, works on the fresh copy and, if something changed, replaces
 * the file before the lock goes. An unusable file is moved aside, and trouble with reading or
 * writing it ends in a warning rather than an exception. DeliverDue repeats this cycle for each
 * reminder, letting go of the lock while one is shown.
 */
#include "platform/desktop/FileNotificationService.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Excerpt.h"
#include "platform/TextFile.h"

using json = nlohmann::ordered_json;

namespace {

// The largest schedule read: a channel and five reminders take a few kilobytes.
constexpr std::size_t kMaxScheduleBytes = 1 << 20;

// An integer member that fits an int; anything else (1e90, 3000000000, "3") is refused,
// never converted.
int IntAt(const json& j, const char* key) {
    const json& v = j.at(key);
    // The parser stores non-negative integers as unsigned and negative ones as signed, and
    // is_number_integer is true for both. Hence the two branches: 3000000000 fails this limit and
    // is barred from the next test, -5 passes only the next, and 1e90 is a float that neither
    // takes.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX))
        return static_cast<int>(v.get<std::uint64_t>());
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= INT_MIN &&
        v.get<std::int64_t>() <= INT_MAX)
        return static_cast<int>(v.get<std::int64_t>());
    throw std::runtime_error(std::string(key) + ": " + Quoted(v.dump(), 40) + " is not a 32-bit integer");
}

// The keys must match those ChannelFromJson reads, since it requires every one of them.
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

// at() throws on a missing member and get() on one of the wrong type, and either makes the whole
// schedule unusable. A member newly required here would therefore cause schedules already on disk
// to be set aside, unless it is read with a default.
NotificationChannel ChannelFromJson(const json& j) {
    NotificationChannel c;
    c.id = j.at("id").get<std::string>();
    c.name = j.at("name").get<std::string>();
    c.description = j.at("description").get<std::string>();
    c.importance = IntAt(j, "importance");
    c.canBypassDnd = j.at("canBypassDnd").get<bool>();
    c.canShowBadge = j.at("canShowBadge").get<bool>();
    c.enableLights = j.at("enableLights").get<bool>();
    c.enableVibration = j.at("enableVibration").get<bool>();
    c.hasVibrationPattern = j.at("hasVibrationPattern").get<bool>();
    c.lockScreenVisibility = IntAt(j, "lockScreenVisibility");
    return c;
}

// Entry and notification are flattened into one object; EntryFromJson takes them apart again and
// needs the same keys.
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
    e.id = IntAt(j, "id");
    e.channelId = j.at("channel").get<std::string>();
    e.delivered = j.at("delivered").get<bool>();
    LocalNotification& n = e.notification;
    const std::string fire = j.at("fireTime").get<std::string>();
    // The time is kept as text, so it has to be parsed back; text that does not parse rejects the
    // schedule instead of yielding a made-up time.
    const auto time = ParseLocalDateTime(fire);
    if (!time) throw std::runtime_error("fire time " + Quoted(fire) + " is not a date and time");
    n.fireTime = *time;
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.at("smallIcon").get<std::string>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    n.style = IntAt(j, "style");
    n.repeatIntervalSeconds = IntAt(j, "repeatIntervalSeconds");
    n.shouldAutoCancel = j.at("shouldAutoCancel").get<bool>();
    n.usesStopwatch = j.at("usesStopwatch").get<bool>();
    n.showTimestamp = j.at("showTimestamp").get<bool>();
    n.number = IntAt(j, "number");
    n.group = j.at("group").get<std::string>();
    n.sortKey = j.at("sortKey").get<std::string>();
    n.intentData = j.at("intentData").get<std::string>();
    return e;
}

// An exclusive lock on a file beside the schedule, held for one read-change-write. The
// schedule itself is replaced by renaming, so it cannot carry the lock.
class ScheduleLock {
public:
    // Waits until any other holder is done. Each lock opens the file anew, and flock treats
    // separate opens as rivals even within one process, so taking a second ScheduleLock on the
    // same path while one is alive would wait forever. If the file cannot be opened, fd_ stays
    // negative and the work goes on without a lock.
    explicit ScheduleLock(const std::string& schedulePath)
        : fd_(::open((schedulePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~ScheduleLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    // A copy would close the same descriptor a second time.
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
        throw std::runtime_error(JsonErrorLine(e.what()));
    }
}

FileNotificationService::FileNotificationService(std::string path)
    : FileNotificationService(std::move(path), std::cerr) {}

FileNotificationService::FileNotificationService(std::string path, std::ostream& warnings)
    : path_(std::move(path)), warnings_(warnings) {
    // Even this first read needs the lock, because Reload may move a damaged file aside.
    ScheduleLock lock(path_);
    Reload();
}

void FileNotificationService::Warn(const std::string& message) {
    warnings_ << "purrflux: " << OneLine(message, 380) << "\n";
}

// Call only with the ScheduleLock held. It replaces schedule_ entirely, so pointers and references
// into the old lists are dead afterwards.
void FileNotificationService::Reload() {
    schedule_ = {};
    const DataFileRead file = ReadDataFile(path_, kMaxScheduleBytes);
    // No file yet means an empty schedule, not a problem, so nothing is warned about.
    if (file.status == DataFileRead::Missing) return;
    std::string reason = file.Problem();
    if (reason.empty()) {
        try {
            // Assigned only once the whole text has been read, so a schedule that fails halfway
            // leaves schedule_ empty rather than partly filled.
            schedule_ = ScheduleFromJson(file.text);
            return;
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    // Kept aside as a damaged save is, not written over: its reminders stay for the player
    // to look at, and a fresh schedule begins.
    std::string kept;
    try {
        kept = "kept it beside as " + std::filesystem::path(KeepAside(path_)).filename().string() +
               "; starting a new schedule";
    } catch (const std::exception& e) {
        // From now on Write does nothing, which leaves the player's file untouched.
        keptInPlace_ = true;
        kept = std::string("could not move it aside (") + e.what() + "), so it is not written over";
    }
    // Reload runs before every operation, so without this flag a file that stays unusable would be
    // reported again and again.
    if (!warnedUnreadable_) {
        warnedUnreadable_ = true;
        Warn("the reminder schedule " + path_ + " was unusable (" + Excerpt(reason, 100) + "); " + kept);
    }
}

void FileNotificationService::Write() {
    if (keptInPlace_) return;
    try {
        // The conversion belongs inside the try as well: dump throws on strings that are not valid
        // UTF-8.
        WriteTextFileAtomically(path_, ScheduleToJson(schedule_));
    } catch (const std::exception& e) {
        // Reminders are a courtesy: a full disk must not stop the game.
        if (!warnedUnwritable_) {
            warnedUnwritable_ = true;
            Warn(std::string("reminders not kept: ") + e.what());
        }
    }
}

// `change` gets the freshly loaded schedule and returns whether it altered it; false saves
// rewriting the file. It runs under the lock, so it must not call this class's public methods,
// which would wait for that same lock.
void FileNotificationService::Change(const std::function<bool(Schedule&)>& change) {
    ScheduleLock lock(path_);
    Reload();
    if (change(schedule_)) Write();
}

void FileNotificationService::RegisterChannel(const NotificationChannel& channel) {
    Change([&](Schedule& s) {
        auto it = std::find_if(s.channels.begin(), s.channels.end(),
                               [&](const NotificationChannel& c) { return c.id == channel.id; });
        // A known channel is replaced where it stands, so registering at each start adds no
        // duplicates.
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
        // An identifier in use is taken over, delivered or not, and the new reminder starts
        // undelivered.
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
        // The search below needs ascending order: with 1, 2 and 4 in use, chosen goes from 1 to 2
        // to 3, and 4 leaves it at 3. Read as 2, 1 it would stop at 2, which is taken. Delivered
        // entries still occupy their identifiers.
        std::sort(used.begin(), used.end());
        for (int id : used)
            if (id == chosen) ++chosen;
        s.notifications.push_back({chosen, channelId, notification, false});
        return true;
    });
    return chosen;
}

// Unknown covers identifiers never sent as well as cancelled ones, since cancelling erases the
// entry.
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
        // Only a reminder still to come is updated; for a delivered or unknown identifier the file
        // is left alone.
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
    // One at a time, and the schedule's lock is held only to read and to write it: a slow
    // notification server never keeps the game waiting, and each reminder is marked
    // delivered as soon as it has been shown, so a killed delivery repeats at most the one
    // it was showing.
    int shown = 0;
    // Identifiers already tried in this call. Each gets one attempt, so the loop ends even when
    // show keeps failing or the delivered mark cannot be written.
    std::vector<int> offered;
    for (;;) {
        Entry next;
        std::optional<NotificationChannel> channel;
        {
            ScheduleLock lock(path_);
            Reload();
            const Entry* due = nullptr;
            for (const Entry& e : schedule_.notifications) {
                // SecondsBetween counts from the first time to the second: a reminder for 09:00
                // seen at 09:30 gives 1800 and is due, one for 10:00 gives -1800 and is passed
                // over. Exactly on time, 0, is due.
                if (e.delivered || SecondsBetween(e.notification.fireTime, now) < 0 ||
                    std::find(offered.begin(), offered.end(), e.id) != offered.end())
                    continue;
                // Oldest first; identifiers are unique, so the order is complete.
                const std::int64_t later =
                    due ? SecondsBetween(e.notification.fireTime, due->notification.fireTime) : 1;
                // A positive `later` means e fires before the best so far: 08:00 against 09:00
                // gives 3600, so e takes its place. On equal times the smaller identifier wins.
                if (!due || later > 0 || (later == 0 && e.id < due->id)) due = &e;
            }
            if (!due) return shown;
            // Copied, because `due` points into schedule_, which the reload inside Change below
            // replaces.
            next = *due;
            for (const NotificationChannel& c : schedule_.channels)
                if (c.id == next.channelId) channel = c;
        }
        offered.push_back(next.id);
        // A reminder that was not shown stays undelivered in the file, so a later call can offer
        // it again. The channel is null when none with its identifier is registered.
        if (!show(next, channel ? &*channel : nullptr)) continue;
        ++shown;
        // Marked unless the game replaced it meanwhile: its successor is still to come.
        Change([&](Schedule& s) {
            for (Entry& e : s.notifications)
                if (e.id == next.id && !e.delivered && e.channelId == next.channelId &&
                    e.notification == next.notification) {
                    // The entry stays in the schedule, which is how
                    // CheckScheduledNotificationStatus can answer Delivered.
                    e.delivered = true;
                    return true;
                }
            return false;
        });
    }
}
