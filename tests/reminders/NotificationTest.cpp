/*
 * Checks that each start of the game schedules five reminders whose dates, texts and icons are
 * settled at that moment. Start builds a fresh scene around a Notification component and runs one
 * frame, with the clock, random source and translations taken from the fixture. The file-backed
 * service shows what ends up in the schedule under ids 10001 to 10005, while a scripted service
 * shows the order of the calls. The schedule file outlives a scene, which is how one start can
 * replace the reminders of another.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "localization/Languages.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/FileNotificationService.h"
#include "reminders/Notification.h"

namespace fs = std::filesystem;

namespace {

class FixedClock : public LocalClock {
public:
    // Set by the test and never advancing by itself, so expected fire times can be computed
    // exactly.
    LocalDateTime now;
    LocalDateTime Now() const override { return now; }
};

// Draws the given day pattern.
class FixedRandom : public RandomSource {
public:
    int value = 0;
    float Range(float lo, float) override { return lo; }
    // The bounds are ignored, so a test has to keep value within the five patterns, 0 to 4.
    int RangeInt(int, int) override { return value; }
};

// Answers status queries as told and records every call, for the reconciliation rules.
class ScriptedService : public NotificationService {
public:
    // The same answer is given for every id, so all five reminders of a start take the same
    // branch.
    NotificationStatus answer = NotificationStatus::Scheduled;
    std::vector<std::string> calls;
    void RegisterChannel(const NotificationChannel& c) override { calls.push_back("channel " + c.id); }
    void SendNotification(const LocalNotification&, const std::string& channel, int id) override {
        calls.push_back("send " + std::to_string(id) + " " + channel);
    }
    // The overload without an id is logged as "send any", which tells it apart from a send under a
    // fixed reminder id.
    int SendNotification(const LocalNotification&, const std::string& channel) override {
        calls.push_back("send any " + channel);
        return 1;
    }
    NotificationStatus CheckScheduledNotificationStatus(int id) override {
        calls.push_back("status " + std::to_string(id));
        return answer;
    }
    void UpdateScheduledNotification(int id, const LocalNotification&, const std::string& channel) override {
        calls.push_back("update " + std::to_string(id) + " " + channel);
    }
    void CancelNotification(int id) override { calls.push_back("cancel " + std::to_string(id)); }
};

struct NotificationTest : ::testing::Test {
    fs::path dir;
    FixedClock clock;
    FixedRandom random;
    // Reads the game's real language files, so the texts expected below must match the content
    // folder word for word. The fixture is built anew for each test, so a language set in one does
    // not reach the next.
    TranslationTable table{RuntimeLanguages(), std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/lang", "", "English"};
    std::unique_ptr<Scene> scene;
    // Owned by the scene; each Start replaces both, and a pointer kept from an earlier start is
    // then dangling.
    Notification* notification = nullptr;

    void SetUp() override {
        // The process id and the test name keep tests running in parallel out of each other's
        // schedule files.
        dir =
            fs::temp_directory_path() / ("pf-reminders-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        clock.now = {2024, 5, 1, 12, 0, 0};
    }
    void TearDown() override {
        scene.reset();
        fs::remove_all(dir);
    }
    std::string SchedulePath() const { return (dir / "Reminders.json").string(); }

    // One start of the game's reminders on `service`.
    void Start(NotificationService* service) {
        // The service comes from the caller, so a test can pass the same one to two starts or a
        // new one that reads the same file.
        Services services;
        services.clock = &clock;
        services.random = &random;
        services.translations = &table;
        services.notifications = service;
        scene = std::make_unique<Scene>(services);
        notification = &scene->Create("Notification").AddComponent<Notification>();
        scene->Load();
        scene->Frame(1.0 / 60);
    }
    // The result points into the schedule of the given service, so that service must outlive it.
    // It is null when the id is not scheduled, which callers assert before using it.
    const FileNotificationService::Entry* Find(const FileNotificationService& s, int id) {
        for (const auto& e : s.schedule().notifications)
            if (e.id == id) return &e;
        return nullptr;
    }
};

TEST_F(NotificationTest, EachPatternSchedulesTheFiveRemindersWholeDaysAheadOnTheChannel) {
    const LocalDateTime start{2024, 5, 1, 12, 0, 0};
    // Listed in reminder order; the icon belongs to the reminder and stays the same whichever day
    // pattern is drawn.
    const char* largeIcons[] = {"icon_4", "icon_2", "icon_5", "icon_3", "icon_0"};
    for (int pattern = 0; pattern < 5; ++pattern) {
        // Without the old file each pattern starts from an empty schedule, so the five entries
        // counted below all come from this start.
        fs::remove(SchedulePath());
        random.value = pattern;
        FileNotificationService service(SchedulePath());
        Start(&service);
        EXPECT_EQ(notification->dayPattern(), pattern);
        EXPECT_EQ(scene->targetFrameRate(), 300);
        const LocalDateTime dates[] = {notification->dateNot1, notification->dateNot2, notification->dateNot3,
                                       notification->dateNot4, notification->dateNot5};
        // A second service on the same path sees what was written to disk, not what the first one
        // holds in memory.
        FileNotificationService reread(SchedulePath());
        ASSERT_EQ(reread.schedule().notifications.size(), 5u) << pattern;
        for (int k = 0; k < 5; ++k) {
            // Whole days are added as seconds, which keeps the time of day. In pattern 1, reminder
            // 1 is 10 * 86400 = 864000 seconds after noon on 1 May, which is noon on 11 May.
            const LocalDateTime expected = AddSeconds(start, Notification::kDayPatterns[pattern][k] * 86400LL);
            EXPECT_EQ(dates[k], expected) << "pattern " << pattern << " reminder " << k + 1;
            const auto* entry = Find(reread, 10001 + k);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->notification.fireTime, expected);
            EXPECT_EQ(entry->channelId, "purrflux_channel");
            EXPECT_EQ(entry->notification.smallIcon, "icon_1");
            EXPECT_EQ(entry->notification.largeIcon, largeIcons[k]);
            EXPECT_EQ(entry->notification.style, 2);
            EXPECT_FALSE(entry->delivered);
        }
        ASSERT_EQ(reread.schedule().channels.size(), 1u);
        const NotificationChannel& channel = reread.schedule().channels[0];
        EXPECT_EQ(channel.id, "purrflux_channel");
        EXPECT_EQ(channel.name, "Purrflux Channel");
        EXPECT_EQ(channel.description, "Generic notifications");
        EXPECT_EQ(channel.importance, 3);
    }
    // Pattern 1 at noon: reminder 5 tomorrow at noon, reminder 1 ten days later at noon.
    EXPECT_EQ(Notification::kDayPatterns[1][4], 1);
    EXPECT_EQ(Notification::kDayPatterns[1][0], 10);
}

TEST_F(NotificationTest, TheNextStartReplacesTheFiveWithItsTimesPatternAndLanguage) {
    FileNotificationService service(SchedulePath());
    random.value = 0;
    Start(&service);
    // The second start comes 40 minutes later with another pattern and language. The ids are the
    // same, so the count must stay at five, and every date must be measured from 12:40 and not
    // from the first start.
    clock.now = {2024, 5, 1, 12, 40, 0};
    random.value = 3;
    table.SetCurrentLanguage("German");
    Start(&service);

    FileNotificationService reread(SchedulePath());
    ASSERT_EQ(reread.schedule().notifications.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const auto* entry = Find(reread, 10001 + k);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->notification.fireTime, AddSeconds(clock.now, Notification::kDayPatterns[3][k] * 86400LL));
    }
    // Reminders 1 and 5 stand for the whole set: a title and a text left over in English would
    // show that the old entry survived.
    EXPECT_EQ(Find(reread, 10001)->notification.title, "Hauskatze");
    EXPECT_EQ(Find(reread, 10005)->notification.text, "Wir brauchen mehr Purrflux!😹Steigen Sie ins Spiel ein!💘");
}

// Odd spacing is part of the expected strings, such as the space after the Korean title and the
// double space in the Japanese text, so trimming anywhere on the way would fail here.
TEST_F(NotificationTest, TextsFollowTheLanguageCurrentAtStartExactlyAsWritten) {
    struct Case {
        const char* language;
        int reminder;
        const char* title;
        const char* text;
    } cases[] = {
        {"English", 3, "Otocolobus", "Pet the cat! 😻Everything else is vanity! 🙀"},
        {"Korean", 5, "Purrflux ", "Purrflux이 더 필요해! 😹게임을 시작하세요! 💘"},
        {"Japanese", 1, "飼い猫", "ニャー！  😺 ゲームに参加して、猫に餌をあげよう🔥"},
        {"Chinese", 3, "兔猻", "摸摸猫！ 😻其他的都是虚荣! 🙀"},
    };
    for (const auto& c : cases) {
        // The language has to be set before Start, since the texts are looked up during the start.
        table.SetCurrentLanguage(c.language);
        FileNotificationService service(SchedulePath());
        Start(&service);
        const auto* entry = Find(service, 10000 + c.reminder);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->notification.title, c.title) << c.language;
        EXPECT_EQ(entry->notification.text, c.text) << c.language;
    }
}

TEST_F(NotificationTest, AnUnknownLanguageSchedulesTheRemindersWithoutTexts) {
    // Written out instead of calling Start, which always supplies the fixture's table.
    Services services;
    services.clock = &clock;
    services.random = &random;
    FileNotificationService service(SchedulePath());
    services.notifications = &service;  // and no translation table: no current language
    scene = std::make_unique<Scene>(services);
    notification = &scene->Create("Notification").AddComponent<Notification>();
    scene->Load();
    scene->Frame(1.0 / 60);
    // The title stays an empty optional in the component and becomes an empty string in the
    // scheduled entry.
    EXPECT_FALSE(notification->notificationTitle1.has_value());
    ASSERT_EQ(service.schedule().notifications.size(), 5u);
    for (const auto& e : service.schedule().notifications) {
        EXPECT_EQ(e.notification.title, "");
        EXPECT_EQ(e.notification.text, "");
    }
}

// Each reminder is first sent under its own id and then queried. Unknown leads to a new send
// without an id, Delivered to a cancel followed by a send under the same id, and Scheduled to an
// update in place.
TEST_F(NotificationTest, StatusAnswersDecideHowEachReminderIsReconciled) {
    struct Case {
        NotificationStatus answer;
        std::vector<std::string> after;  // calls following "status 10001"
    } cases[] = {
        {NotificationStatus::Unknown, {"send any purrflux_channel"}},
        {NotificationStatus::Delivered, {"cancel 10001", "send 10001 purrflux_channel"}},
        {NotificationStatus::Scheduled, {"update 10001 purrflux_channel"}},
        {NotificationStatus::Unavailable, {}},
    };
    for (const auto& c : cases) {
        ScriptedService service;
        service.answer = c.answer;
        Start(&service);
        ASSERT_GE(service.calls.size(), 3u);
        EXPECT_EQ(service.calls[0], "channel purrflux_channel");
        EXPECT_EQ(service.calls[1], "send 10001 purrflux_channel");
        EXPECT_EQ(service.calls[2], "status 10001");
        // Takes as many calls after the first status query as the case lists; what follows them
        // belongs to the next reminders.
        const std::vector<std::string> after(service.calls.begin() + 3,
                                             service.calls.begin() + 3 + static_cast<long>(c.after.size()));
        EXPECT_EQ(after, c.after) << static_cast<int>(c.answer);
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test.
        const auto queries = std::count_if(service.calls.begin(), service.calls.end(),
                                           [](const std::string& call) { return call.rfind("status", 0) == 0; });
        // One query per reminder, whatever the answer was.
        EXPECT_EQ(queries, 5);
    }
}

}  // namespace
