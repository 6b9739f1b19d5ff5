#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "platform/desktop/FileNotificationService.h"

namespace fs = std::filesystem;

namespace {

struct FileNotificationServiceTest : ::testing::Test {
    fs::path dir;
    std::ostringstream warnings;
    void SetUp() override {
        dir =
            fs::temp_directory_path() / ("pf-schedule-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path() const { return (dir / "Reminders.json").string(); }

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
    const char* garbage[] = {"not json at all", "{\"channels\": 3, \"notifications\": []}",
                             "{\"channels\": [], \"notifications\": [{\"id\": \"x\"}]}", "[1, 2]",
                             "{\"channels\": [], \"notifications\": [{\"id\": 1, \"channel\": \"c\", "
                             "\"delivered\": false, \"fireTime\": \"2024-02-30T00:00:00\"}]}"};
    for (const char* text : garbage) {
        std::ofstream(Path()) << text;
        warnings.str("");
        FileNotificationService service(Path(), warnings);
        EXPECT_TRUE(service.schedule().notifications.empty()) << text;
        EXPECT_EQ(service.CheckScheduledNotificationStatus(10001), NotificationStatus::Unknown);
        const std::string said = warnings.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(Path()), std::string::npos) << said;

        service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "Hello"), "purrflux_channel", 10001);
        FileNotificationService reread(Path(), warnings);
        ASSERT_EQ(reread.schedule().notifications.size(), 1u) << text;
        const std::string later = warnings.str();
        EXPECT_EQ(std::count(later.begin(), later.end(), '\n'), 1) << later;
    }
}

TEST_F(FileNotificationServiceTest, ScheduleSurvivesARestartAndAnswersTheStatusQueries) {
    {
        FileNotificationService service(Path(), warnings);
        NotificationChannel channel;
        channel.id = "purrflux_channel";
        channel.name = "Purrflux Channel";
        service.RegisterChannel(channel);
        service.RegisterChannel(channel);  // again at the next start: still one
        service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "Ünïcödé 猫 😺"), "purrflux_channel", 10001);
        service.SendNotification(At({2024, 5, 3, 12, 0, 0}, "Second"), "purrflux_channel", 10002);
        service.SendNotification(At({2024, 5, 9, 12, 0, 0}, "Replaced"), "purrflux_channel", 10002);
        EXPECT_EQ(service.SendNotification(At({2024, 5, 4, 0, 0, 0}, "Any"), "purrflux_channel"), 1);
        EXPECT_EQ(service.SendNotification(At({2024, 5, 4, 0, 0, 0}, "Any"), "purrflux_channel"), 2);
        service.CancelNotification(1);
        service.UpdateScheduledNotification(2, At({2024, 6, 1, 0, 0, 0}, "Updated"), "purrflux_channel");
    }
    FileNotificationService service(Path(), warnings);
    EXPECT_EQ(warnings.str(), "");
    ASSERT_EQ(service.schedule().channels.size(), 1u);
    EXPECT_EQ(service.schedule().channels[0].name, "Purrflux Channel");
    ASSERT_EQ(service.schedule().notifications.size(), 3u);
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
    service.SendNotification(At({2024, 5, 11, 12, 0, 0}, "Ten days"), "purrflux_channel", 10001);
    service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "One day"), "purrflux_channel", 10005);
    service.SendNotification(At({2024, 5, 4, 12, 0, 0}, "Three days"), "purrflux_channel", 10004);

    std::vector<std::string> shown;
    auto show = [&](const FileNotificationService::Entry& e, const NotificationChannel* channel) {
        EXPECT_EQ(channel, nullptr);  // no channel registered in this fixture
        shown.push_back(e.notification.title);
        return true;
    };
    EXPECT_EQ(service.DeliverDue({2024, 5, 2, 11, 59, 59}, show), 0);  // a second early
    EXPECT_EQ(service.DeliverDue({2024, 5, 4, 12, 0, 0}, show), 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"One day", "Three days"}));
    EXPECT_EQ(service.DeliverDue({2024, 5, 5, 0, 0, 0}, show), 0);  // not again
    EXPECT_EQ(service.CheckScheduledNotificationStatus(10005), NotificationStatus::Delivered);
    EXPECT_EQ(service.CheckScheduledNotificationStatus(10001), NotificationStatus::Scheduled);

    // A refused one stays scheduled for the next run.
    EXPECT_EQ(service.DeliverDue({2024, 6, 1, 0, 0, 0}, [](auto&, auto*) { return false; }), 0);
    EXPECT_EQ(FileNotificationService(Path(), warnings).CheckScheduledNotificationStatus(10001),
              NotificationStatus::Scheduled);
}

TEST_F(FileNotificationServiceTest, AnUnwritableDirectoryIsReportedOnceNotThrown) {
    const std::string path = (dir / "missing" / "Reminders.json").string();
    FileNotificationService service(path, warnings);
    EXPECT_NO_THROW(service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "A"), "c", 1));
    EXPECT_NO_THROW(service.SendNotification(At({2024, 5, 2, 12, 0, 0}, "B"), "c", 2));
    const std::string said = warnings.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
