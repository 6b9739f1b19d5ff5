/*
 * Checks that a reminder schedule kept in one JSON file outlives restarts, unusable contents and a
 * place that can't be written. A service reads the file when it is built and writes it as
 * reminders change, so a restart is played by building another service on the same path.
 * Complaints go to a string stream owned by the fixture, and the tests count its lines to show
 * that a problem is told once. Delivery takes the current time and a callback as arguments, so no
 * test waits for a real clock.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Excerpt.h"
#include "platform/TextFile.h"
#include "platform/desktop/FileNotificationService.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a directory named after the process and the test, so runs side by side don't
// share a schedule.
struct FileNotificationServiceTest : ::testing::Test {
    fs::path dir;
    // Collects what the services complain about. It is shared by every service a test builds, so a
    // count covers them all until the test empties it.
    std::ostringstream warnings;
    void SetUp() override {
        dir =
            fs::temp_directory_path() / ("pf-schedule-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a killed run with the same process number may have left; TearDown doesn't
        // run in that case.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path() const { return (dir / "Reminders.json").string(); }

    // Sets only these fields and leaves the rest at their defaults. The text follows from the
    // title, so two calls with equal arguments compare equal, which the restart test relies on.
    static LocalNotification At(LocalDateTime when, const std::string& title) {
        LocalNotification n;
        n.title = title;
        n.text = title + " text";
        n.fireTime = when;
        n.style = 2;
        return n;
    }
};

TEST_F(FileNotificationServiceTest, UnreadableFilesGiveAnEmptyScheduleAndOneLineThenAreReplaced) {
    // The texts fail at different depths: no JSON at all, a number where a list belongs, an entry
    // with a string as its id, a list at the top level, and a date, 30 February, that doesn't
    // exist.
    const char* garbage[] = {"not json at all", "{\"channels\": 3, \"notifications\": []}",
                             "{\"channels\": [], \"notifications\": [{\"id\": \"x\"}]}", "[1, 2]",
                             "{\"channels\": [], \"notifications\": [{\"id\": 1, \"channel\": \"c\", "
                             "\"delivered\": false, \"fireTime\": \"2024-02-30T00:00:00\"}]}"};
    for (const char* text : garbage) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the service reads the file. Opening it also truncates the schedule saved in the
        // previous round.
        std::ofstream(Path()) << text;
        warnings.str("");
        FileNotificationService service(Path(), warnings);
        EXPECT_TRUE(service.schedule().notifications.empty()) << text;
        EXPECT_EQ(service.CheckScheduledNotificationStatus(10001), NotificationStatus::Unknown);
        const std::string said = warnings.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(Path()), std::string::npos) << said;

        // Sending saves a usable schedule over the bad one, which a second service must then read
        // back.
        service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "Hello"), "purrflux_channel", 10001);
        FileNotificationService reread(Path(), warnings);
        ASSERT_EQ(reread.schedule().notifications.size(), 1u) << text;
        const std::string later = warnings.str();
        // Still the one line from the first load: neither the send nor the second load added
        // another.
        EXPECT_EQ(std::count(later.begin(), later.end(), '\n'), 1) << later;
    }
}

// A file that is no schedule is never written over: it is kept aside byte for byte, the
// line that says so is short and printable whatever the file holds, and a fresh schedule
// begins. Numbers that fit no int are refused, not converted.
TEST_F(FileNotificationServiceTest, AnUnusableFileIsKeptAsideAndSaidSoOnOneShortPrintableLine) {
    // A complete, valid entry but for the placeholder ID, so when a variant is refused the id is
    // the reason.
    const std::string entry =
        R"({"id": ID, "channel": "c", "delivered": false, "fireTime": "2024-05-02T12:00:00", "title": "t",)"
        R"( "text": "x", "smallIcon": "", "largeIcon": "", "style": 2, "repeatIntervalSeconds": 0,)"
        R"( "shouldAutoCancel": false, "usesStopwatch": false, "showTimestamp": false, "number": 0,)"
        R"( "group": "", "sortKey": "", "intentData": ""})";
    const auto withId = [&](const std::string& id) {
        std::string e = entry;
        // The search is case-sensitive, so it skips the key "id" and finds the placeholder.
        e.replace(e.find("ID"), 2, id);
        return "{\"channels\": [], \"notifications\": [" + e + "]}";
    };
    ASSERT_EQ(ScheduleFromJson(withId("7")).notifications.size(), 1u);  // good but for the id
    // The first text holds a terminal escape sequence and 5000 lead bytes that no continuation
    // byte follows. 3000000000 is above 2147483647, the largest 32-bit int, and 10001.5 would turn
    // into the plausible id 10001 if it were cut to an int.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"bytes that are no text", "{\"channels\": [\xff\xfe\x1b[2J" + std::string(5000, '\xc3') + "]}"},
        {"a long line", "{\"channels\": [" + std::string(100000, '1') + "x]}"},
        {"an id beyond any int", withId("1e90")},
        {"an id above 32 bits", withId("3000000000")},
        {"a fraction", withId("10001.5")},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // Starts each case in an empty directory, so that exactly one file set aside can be
        // expected below.
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteTextFileAtomically(Path(), text);
        warnings.str("");
        FileNotificationService service(Path(), warnings);
        EXPECT_TRUE(service.schedule().notifications.empty());
        const std::string said = warnings.str();
        // Must stop the test on failure: the next line drops the last character and needs a text
        // that isn't empty.
        ASSERT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said.substr(0, 300);
        const std::string line = said.substr(0, said.size() - 1);
        // The files run to 5000 and 100000 bytes, so this holds only if the line quotes a small
        // part of them.
        EXPECT_LT(line.size(), 400u);
        // With the line's own length as limit, Excerpt cuts nothing and only replaces control
        // characters and broken UTF-8 with '?'. An unchanged result therefore means there were
        // none, nor a newline in the middle.
        EXPECT_EQ(Excerpt(line, line.size()), line) << "not printable UTF-8";
        EXPECT_NE(line.find(Path() + " was unusable ("), std::string::npos) << line;
        EXPECT_NE(line.find("; kept it beside as Reminders.json.corrupt-"), std::string::npos) << line;

        service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "Hello"), "purrflux_channel", 10001);
        std::vector<fs::path> aside;
        // Looked up after the send, so the file set aside must also have survived the saving of
        // the new schedule. Calling rfind with position 0 tests for a prefix.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().string().rfind(Path() + ".corrupt-", 0) == 0) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadTextFile(aside[0].string()), text);
        EXPECT_EQ(FileNotificationService(Path(), warnings).schedule().notifications.size(), 1u);
    }
}

TEST_F(FileNotificationServiceTest, ScheduleSurvivesARestartAndAnswersTheStatusQueries) {
    {
        // The inner scope ends this service before the next one is built, so what the second knows
        // can only come from the file.
        FileNotificationService service(Path(), warnings);
        NotificationChannel channel;
        channel.id = "purrflux_channel";
        channel.name = "Purrflux Channel";
        service.RegisterChannel(channel);
        service.RegisterChannel(channel);  // again at the next start: still one
        service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "Ünïcödé 猫 😺"), "purrflux_channel", 10001);
        service.SendNotification(At({2024, 5, 3, 12, 0, 0}, "Second"), "purrflux_channel", 10002);
        // Id 10002 is in use, so this takes the place of "Second" instead of adding an entry.
        service.SendNotification(At({2024, 5, 9, 12, 0, 0}, "Replaced"), "purrflux_channel", 10002);
        // Without an id the service picks one and returns it, counting from 1 even though 10001
        // and 10002 are taken.
        EXPECT_EQ(service.SendNotification(At({2024, 5, 4, 0, 0, 0}, "Any"), "purrflux_channel"), 1);
        EXPECT_EQ(service.SendNotification(At({2024, 5, 4, 0, 0, 0}, "Any"), "purrflux_channel"), 2);
        service.CancelNotification(1);
        // Of the ids 10001, 10002, 1 and 2, cancelling 1 leaves three; this changes the content of
        // 2 and keeps its id and its place at the end.
        service.UpdateScheduledNotification(2, At({2024, 6, 1, 0, 0, 0}, "Updated"), "purrflux_channel");
    }
    FileNotificationService service(Path(), warnings);
    EXPECT_EQ(warnings.str(), "");
    ASSERT_EQ(service.schedule().channels.size(), 1u);
    EXPECT_EQ(service.schedule().channels[0].name, "Purrflux Channel");
    ASSERT_EQ(service.schedule().notifications.size(), 3u);
    // Compares the whole notification, so each field must survive the file, as must the letters
    // outside ASCII.
    EXPECT_EQ(service.schedule().notifications[0].notification, At({2024, 5, 2, 12, 0, 0}, "Ünïcödé 猫 😺"));
    EXPECT_EQ(service.schedule().notifications[1].notification.title, "Replaced");
    EXPECT_EQ(service.schedule().notifications[2].notification.title, "Updated");
    EXPECT_EQ(service.CheckScheduledNotificationStatus(10002), NotificationStatus::Scheduled);
    EXPECT_EQ(service.CheckScheduledNotificationStatus(1), NotificationStatus::Unknown);
    // No temporary or half-written file is left beside it.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_TRUE(entry.path().filename() == "Reminders.json" || entry.path().filename() == "Reminders.json.lock")
            << entry.path();
}

TEST_F(FileNotificationServiceTest, OnlyDueRemindersAreShownAndEachOnlyOnce) {
    FileNotificationService service(Path(), warnings);
    // Sent out of time order, so the service can't stop looking at the first reminder that isn't
    // due yet.
    service.SendNotification(At({2024, 5, 11, 12, 0, 0}, "Ten days"), "purrflux_channel", 10001);
    service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "One day"), "purrflux_channel", 10005);
    service.SendNotification(At({2024, 5, 4, 12, 0, 0}, "Three days"), "purrflux_channel", 10004);

    std::vector<std::string> shown;
    // Returning true tells the service the reminder was shown, which marks it as delivered.
    auto show = [&](const FileNotificationService::Entry& e, const NotificationChannel* channel) {
        EXPECT_EQ(channel, nullptr);  // no channel registered in this fixture
        shown.push_back(e.notification.title);
        return true;
    };
    EXPECT_EQ(service.DeliverDue({2024, 5, 2, 11, 59, 59}, show), 0);  // a second early
    // "Three days" fires at exactly this time, so the limit is inclusive. "One day" was due
    // earlier and is caught up in the same call.
    EXPECT_EQ(service.DeliverDue({2024, 5, 4, 12, 0, 0}, show), 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"One day", "Three days"}));
    EXPECT_EQ(service.DeliverDue({2024, 5, 5, 0, 0, 0}, show), 0);  // not again
    EXPECT_EQ(service.CheckScheduledNotificationStatus(10005), NotificationStatus::Delivered);
    EXPECT_EQ(service.CheckScheduledNotificationStatus(10001), NotificationStatus::Scheduled);

    // A refused one stays scheduled for the next run.
    EXPECT_EQ(service.DeliverDue({2024, 6, 1, 0, 0, 0}, [](auto&, auto*) { return false; }), 0);
    // Asks a new service, so the refusal is checked in what was saved and not just in memory.
    EXPECT_EQ(FileNotificationService(Path(), warnings).CheckScheduledNotificationStatus(10001),
              NotificationStatus::Scheduled);
}

TEST_F(FileNotificationServiceTest, AnUnwritableDirectoryIsReportedOnceNotThrown) {
    // The folder "missing" is never created, so no file can be written at this path.
    const std::string path = (dir / "missing" / "Reminders.json").string();
    FileNotificationService service(path, warnings);
    EXPECT_NO_THROW(service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "A"), "c", 1));
    EXPECT_NO_THROW(service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "B"), "c", 2));
    const std::string said = warnings.str();
    // The count spans the constructor and both sends: the second failure must stay silent.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
