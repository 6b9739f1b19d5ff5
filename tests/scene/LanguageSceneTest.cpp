// The language button on the real screen: the cycle, the face of every label, the prefixes,
// and the start order that lets a device language applied at start reach everything that
// reads the language at its own start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/CatCatalog.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "localization/LocaleChanger.h"
#include "platform/Label.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/FileNotificationService.h"
#include "reminders/Notification.h"
#include "scene/GameScreen.h"
#include "support/RealScreen.h"

namespace {

class LanguageSceneTest : public RealScreenTest {
protected:
    // Every label of the screen, hidden ones too, and how many of them are in `face`.
    std::pair<int, int> LabelsIn(FontFace face) const {
        int all = 0, in = 0;
        scene_->ForEachObject([&](GameObject& o) {
            for (auto& c : o.components())
                if (auto* label = dynamic_cast<Label*>(c.get())) {
                    ++all;
                    if (label->font == face) ++in;
                }
        });
        return {all, in};
    }
    LocaleChanger& Changer() const { return *scene_->FindAny("LocaleChanger")->GetComponent<LocaleChanger>(); }
};

TEST_F(LanguageSceneTest, TheButtonCyclesTheTenInOrderShowingEachInItsOwnName) {
    const char* ownNames[] = {"English", "Русский",  "中文",      "Español", "Deutsch",
                              "한국어",  "Italiano", "Português", "日本語",  "Français"};
    ASSERT_EQ(table_->CurrentLanguage(), "English");
    EXPECT_EQ(Changer().position(), 1);
    EXPECT_EQ(LabelText("LanguageButtonCaption"), "English");
    for (int press = 1; press <= 10; ++press) {
        Tap("LanguageButton");
        const LanguageInfo& expected = *LanguageAtCyclePosition(press % 10 + 1);
        EXPECT_EQ(table_->CurrentLanguage(), std::string(expected.name)) << press;
        EXPECT_EQ(Changer().position(), expected.cyclePosition);
        EXPECT_EQ(LabelText("LanguageButtonCaption"), ownNames[expected.cyclePosition - 1]);
    }
    EXPECT_EQ(table_->CurrentLanguage(), "English");  // ten presses: back where it started
}

TEST_F(LanguageSceneTest, BeforeItKnowsALanguageTheFirstPressSelectsEnglish) {
    // A cycle that has not found the current language among the ten is at position 0.
    GameObject& o = scene_->Create("FreshChanger", nullptr);
    o.SetActive(false);
    LocaleChanger& fresh = o.AddComponent<LocaleChanger>();
    table_->SetCurrentLanguage("Japanese");
    ASSERT_EQ(fresh.position(), 0);
    fresh.LocaleChange();
    EXPECT_EQ(table_->CurrentLanguage(), "English");
    EXPECT_EQ(fresh.position(), 1);
}

TEST_F(LanguageSceneTest, KoreanPutsTheCjkFaceOnEveryLabelHiddenOnesTooAndGermanTakesItBack) {
    const auto [all, latinAtStart] = LabelsIn(FontFace::Latin);
    ASSERT_GT(all, 50);
    EXPECT_EQ(latinAtStart, all);
    for (int i = 0; i < 5; ++i) Tap("LanguageButton");  // English -> Korean
    ASSERT_EQ(table_->CurrentLanguage(), "Korean");
    EXPECT_EQ(LabelsIn(FontFace::CJK), std::make_pair(all, all));
    ASSERT_FALSE(Shown("CatWindow"));                   // hidden windows were among them
    for (int i = 0; i < 9; ++i) Tap("LanguageButton");  // round to German
    ASSERT_EQ(table_->CurrentLanguage(), "German");
    EXPECT_EQ(LabelsIn(FontFace::Latin), std::make_pair(all, all));
}

TEST_F(LanguageSceneTest, EachPressShowsTheNewLanguagesPrefixesAndBonusShopTexts) {
    struct Row {
        const char* language;
        const char* income;     // the income label after the press
        const char* totalTaps;  // the bonus shop's tap count, 3 taps made
        const char* cats;       // its cats share
    } rows[] = {
        {"Russian", "PF в сек: +0", "Всего кликов - 3 раз", "Кошки - 0%"},
        {"Chinese", "PF 每秒: +0", "总点击数 - 3", "猫 - 0%"},
        {"Spanish", "PF per sec: +0", "Total de clics - 3 veces", "Gatas - 0%"},
        {"German", "PF per sec: +0", "Gesamtanzahl an klicks - 3 mal", "Katzen - 0%"},
        {"Korean", "PF 초당: +0", "총 클릭 수 - 3", "고양이 - 0%"},
        {"Italian", "PF per sec: +0", "Clic totali - 3 volta", "Gatte - 0%"},
        {"Portuguese", "PF per sec: +0", "Cliques totais - 3 vezes", "Gatas - 0%"},
        {"Japanese", "PF 毎秒: +0", "総クリック数 - 3", "猫 - 0%"},
        {"French", "PF per sec: +0", "Total de clics - 3 fois", "Chattes - 0%"},
        {"English", "PF per sec: +0", "Total taps - 3 times", "Cats - 0%"},
    };
    for (int i = 0; i < 3; ++i) Tap("BigButton");
    Tap("MenuBonus");
    Run(1.0);
    Back();  // the panel closes; its labels keep what the language press writes
    Run(1.0);
    for (const auto& row : rows) {
        Tap("LanguageButton");
        Run(0.2);
        EXPECT_EQ(LabelText("BalanceLabel"), "Purrflux: 3") << row.language;
        EXPECT_EQ(LabelText("IncomeLabel"), row.income) << row.language;
        const auto* total = scene_->FindAny("TotalTapsLabel")->GetComponent<Label>();
        const auto* cats = scene_->FindAny("CatsShareLabel")->GetComponent<Label>();
        EXPECT_EQ(total->text, row.totalTaps) << row.language;
        EXPECT_EQ(cats->text, row.cats) << row.language;
    }
}

TEST_F(LanguageSceneTest, EachLanguageStartsWithItsOwnPrefixes) {
    for (const auto& language : kLanguages) {
        table_->SetCurrentLanguage(std::string(language.name));
        Build();
        Run(0.2);
        EXPECT_EQ(LabelText("BalanceLabel"), std::string(language.moneyPrefix) + "0") << language.name;
        EXPECT_EQ(LabelText("IncomeLabel"), std::string(language.dpsPrefix) + "0") << language.name;
        EXPECT_EQ(LabelsIn(language.face).second, LabelsIn(language.face).first) << language.name;
    }
}

// A device set to Japanese, and a saved record that asks for the device language.
class DeviceLanguageStartTest : public RealScreenTest {
protected:
    struct JapaneseDevice : DeviceInfo {
        std::string Language() const override { return "Japanese"; }
        bool OpenUrl(const std::string&) override { return false; }
    };
    struct FixedClock : LocalClock {
        LocalDateTime Now() const override { return {2024, 5, 1, 12, 0, 0}; }
    };
    void StartOnJapaneseDevice() {
        scene_.reset();
        Services services;
        services.device = &japanese_;
        services.clock = &clock_;
        services.translations = table_.get();
        services.notifications = reminders_.get();
        services.dataDirectory = dataDir_.string();
        services.contentDirectory = content_;
        scene_ = BuildGameScreen(services, ScreenMetrics{}, cats_);
        scene_->Load();
        scene_->Frame(kFrame);
    }
    JapaneseDevice japanese_;
    FixedClock clock_;
    std::unique_ptr<FileNotificationService> reminders_;
};

TEST_F(DeviceLanguageStartTest, ADeviceLanguageAppliedAtStartReachesFontsCycleAndReminders) {
    // A game whose record holds langChangeWas 1 (an English one, on a quiet device).
    scene_->Find("Clicker")->GetComponent<Clicker>()->langChangeWas = 1;
    scene_->ReportQuit();
    reminders_ = std::make_unique<FileNotificationService>((dataDir_ / "Reminders.json").string());
    StartOnJapaneseDevice();
    Run(0.2);

    EXPECT_EQ(table_->CurrentLanguage(), "Japanese");
    EXPECT_EQ(scene_->FindAny("LocaleChanger")->GetComponent<LocaleChanger>()->position(), 9);
    EXPECT_EQ(LabelText("IncomeLabel"), "PF 毎秒: +0");
    EXPECT_EQ(LabelText("LanguageButtonCaption"), "日本語");
    int labels = 0, cjk = 0;
    scene_->ForEachObject([&](GameObject& o) {
        for (auto& c : o.components())
            if (auto* label = dynamic_cast<Label*>(c.get())) {
                ++labels;
                cjk += label->font == FontFace::CJK;
            }
    });
    EXPECT_EQ(cjk, labels);
    const auto& scheduled = reminders_->schedule().notifications;
    ASSERT_EQ(scheduled.size(), 5u);
    EXPECT_EQ(scheduled[0].notification.title, "飼い猫");
}

}  // namespace
