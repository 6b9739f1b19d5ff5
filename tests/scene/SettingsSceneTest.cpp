// The settings on the real screen, pressed as a player presses them: the switches, the
// language list, and the saved game exported, imported and set aside for a new game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Clicker.h"
#include "localization/Languages.h"
#include "localization/LocaleChanger.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveTestSupport.h"
#include "persistence/SaveTransfer.h"
#include "persistence/SqliteKeyValueStore.h"
#include "platform/Image.h"
#include "platform/SoundEffects.h"
#include "platform/Toggle.h"
#include "rewards/DonatShop.h"
#include "support/CaseNames.h"
#include "support/RealScreen.h"

namespace {

constexpr LocalDateTime kNow{2027, 1, 2, 10, 0, 0};

class SettingsSceneTest : public RealScreenTest {
protected:
    void SetUp() override {
        clock_ = &fixedClock_;
        RealScreenTest::SetUp();
    }

    void OpenSettings() {
        Tap("SettingsButton");
        Run(0.5);
        ASSERT_TRUE(Shown("SettingsWindow"));
    }
    // A press, then time for the window it opens or closes.
    void Press(const std::string& name) {
        Tap(name);
        Run(0.5);
    }
    template <class C>
    C& Component(const std::string& object) const {
        return *scene_->FindAny(object)->GetComponent<C>();
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The saved text of the store in use.
    std::string Stored(const std::string& name = "Save.json") const {
        if (options_.store == SaveStoreKind::File) return Read(dataDir_ / name);
        SqliteKeyValueStore kv((dataDir_ / SaveLoad::kDatabaseName).string());
        return kv.GetString(name == "Save.json" ? "SV" : "SV.bak").value_or("");
    }
    void EarnAndBuyTheFirstCat() {
        for (int i = 0; i < 30; ++i) Tap("BigButton");
        Press("MenuCats");
        Press("ShopListContent/0");
        Tap("BuyButton");
        Press("CatClose");
        Press("CatsPanelClose");
    }
    // Whether a switch shows on: the knob at the right end of its track.
    bool SwitchOn(const std::string& name) const { return scene_->FindAny(name + "Knob")->rect.localPosition.x > 0; }

    FakeClock fixedClock_{kNow};
};

TEST_F(SettingsSceneTest, TheGearOpensTheWindowAndBackClosesTheTopmostWindowFirst) {
    EXPECT_FALSE(Shown("SettingsWindow"));
    OpenSettings();
    Press("SettingsReset");
    EXPECT_TRUE(Shown("ResetWindow"));
    Back();
    Run(0.5);
    EXPECT_FALSE(Shown("ResetWindow"));
    EXPECT_TRUE(Shown("SettingsWindow"));
    Back();
    Run(0.5);
    EXPECT_FALSE(Shown("SettingsWindow"));
    OpenSettings();
    Press("SettingsClose");
    EXPECT_FALSE(Shown("SettingsWindow"));
    EXPECT_EQ(restart_.asked, 0);
}

TEST_F(SettingsSceneTest, TheMusicSwitchIsTheNoteButtonsAndTheSoundSwitchSurvivesARestart) {
    OpenSettings();
    EXPECT_TRUE(SwitchOn("SettingsMusic"));
    Tap("SettingsMusic");
    EXPECT_EQ(Component<Clicker>("Clicker").musicIsOff, 1);
    EXPECT_TRUE(Component<Toggle>("MusicToggle").isOn);
    EXPECT_FALSE(SwitchOn("SettingsMusic"));
    Tap("MusicToggle");  // the note, above the window, is the same switch
    EXPECT_EQ(Component<Clicker>("Clicker").musicIsOff, 0);
    EXPECT_TRUE(SwitchOn("SettingsMusic"));

    SoundEffects& sounds = Component<SoundEffects>("SoundEffects");
    EXPECT_TRUE(SwitchOn("SettingsSound"));
    Tap("SettingsSound");
    EXPECT_FALSE(SwitchOn("SettingsSound"));
    EXPECT_TRUE(sounds.mute);
    EXPECT_EQ(Read(dataDir_ / "Settings.json"), R"({"soundEffects":false})");
    Press("SettingsClose");
    Tap("BigButton");
    EXPECT_EQ(sounds.played(SoundEffect::Tap), 0u);

    Build();  // the next start
    EXPECT_TRUE(Component<SoundEffects>("SoundEffects").mute);
    OpenSettings();
    EXPECT_FALSE(SwitchOn("SettingsSound"));
    Tap("SettingsSound");
    Press("SettingsClose");
    Tap("BigButton");
    EXPECT_EQ(Component<SoundEffects>("SoundEffects").played(SoundEffect::Tap), 1u);
}

TEST_F(SettingsSceneTest, EachSoundIsAskedForByWhatItAnswers) {
    SoundEffects& sounds = Component<SoundEffects>("SoundEffects");
    EarnAndBuyTheFirstCat();
    EXPECT_EQ(sounds.played(SoundEffect::Tap), 30u);
    // The popups' authored showing was silent, and so is the cat window opening again with
    // the "Purchased!" popup still up in it.
    EXPECT_EQ(sounds.played(SoundEffect::Purchase), 1u);
    Press("MenuCats");
    Press("ShopListContent/0");
    EXPECT_EQ(sounds.played(SoundEffect::Purchase), 1u);
    Tap("BuyButton");  // too little PF: no purchase, no sound
    EXPECT_EQ(sounds.played(SoundEffect::Purchase), 1u);
    EXPECT_EQ(sounds.played(SoundEffect::Reward), 0u);
    EXPECT_EQ(sounds.played(SoundEffect::Claim), 0u);
}

// What the language button does on its way round the cycle, a press of the list does at once.
TEST_F(SettingsSceneTest, TheLanguageListAppliesEachLanguageAsTheButtonWould) {
    struct State {
        std::optional<std::string> language;
        int position;
        std::string caption, totalTaps, localMoney;
        FontFace balanceFace, hiddenFace;
        bool operator==(const State&) const = default;
    };
    const auto state = [&] {
        return State{table_->CurrentLanguage(),
                     Component<LocaleChanger>("LocaleChanger").position(),
                     LabelText("LanguageButtonCaption"),
                     Component<DonatShop>("BonusShop").prefix1,
                     Component<Clicker>("Clicker").localMoney,
                     Component<Label>("BalanceLabel").font,
                     Component<Label>("CatName").font};
    };
    OpenSettings();
    for (const LanguageInfo& language : kLanguages) {
        const std::string name(language.name);
        Tap("LanguageList/" + name);
        const State byList = state();
        EXPECT_EQ(byList.language, name);
        EXPECT_EQ(byList.balanceFace, language.face) << name;
        // The same language reached by the button, from the one before it.
        Tap("LanguageList/" + std::string(LanguageAtCyclePosition((language.cyclePosition + 8) % 10 + 1)->name));
        Press("SettingsClose");
        Tap("LanguageButton");
        EXPECT_EQ(state(), byList) << name;
        OpenSettings();
        // The list marks the current row and names every row in its own face.
        for (const LanguageInfo& row : kLanguages) {
            const std::string rowName(row.name);
            EXPECT_EQ(Component<Label>(rowName + "Name").font, row.face) << name << " " << rowName;
            const bool marked = Component<Image>("LanguageList/" + rowName).shape.fill == Color::Hex(0x0E7C73);
            EXPECT_EQ(marked, rowName == name) << name << " " << rowName;
        }
    }
}

TEST_F(SettingsSceneTest, TheChoiceIsKeptForTheNextStart) {
    table_ = std::make_unique<TranslationTable>(RuntimeLanguages(), content_ + "/lang",
                                                (dataDir_ / "language.txt").string(), "Unknown");
    Build();
    OpenSettings();
    Tap("LanguageList/Korean");
    const TranslationTable next(RuntimeLanguages(), content_ + "/lang", (dataDir_ / "language.txt").string(),
                                "Unknown");
    EXPECT_EQ(next.CurrentLanguage(), "Korean");
}

class SettingsTransferTest : public SettingsSceneTest, public ::testing::WithParamInterface<SaveStoreKind> {
protected:
    void SetUp() override {
        SettingsSceneTest::SetUp();
        GameScreenOptions options;
        options.store = GetParam();
        Build(options);
    }
};

// The export is the record as the store holds it, on the clipboard and in exports/; imported
// again it brings that game back, bit for bit, and keeps the one it replaced as the backup.
TEST_P(SettingsTransferTest, ExportThenImportRoundTripsEveryMember) {
    EarnAndBuyTheFirstCat();
    OpenSettings();
    Tap("SettingsExport");
    ASSERT_TRUE(device_.clipboard);
    const std::string exported = *device_.clipboard;
    EXPECT_EQ(exported, Stored());
    EXPECT_EQ(Read(dataDir_ / "exports" / "purrflux-save-2027-01-02-1000.json"), exported);
    EXPECT_EQ(LabelText("SettingsStatus"), "Copied and saved as\nexports/purrflux-save-2027-01-02-1000.json");
    const std::string balance = LabelText("BalanceLabel");

    Press("SettingsClose");
    for (int i = 0; i < 5; ++i) Tap("BigButton");  // the game goes on after the export
    OpenSettings();
    Press("SettingsImport");
    EXPECT_TRUE(Shown("ImportYes"));
    EXPECT_EQ(LabelText("ImportCats"), "Cats: 1/16");
    Tap("ImportYes");  // the game starts again from the import
    EXPECT_EQ(restart_.asked, 1);
    EXPECT_FALSE(Shown("SettingsWindow"));
    EXPECT_FALSE(Shown("Tutorial"));
    Run(0.2);
    EXPECT_EQ(LabelText("BalanceLabel"), balance);
    EXPECT_EQ(Stored(), exported);
    const SaveReadResult before = SaveFromJson(Stored("Save.json.bak"));
    ASSERT_TRUE(before.record);
    EXPECT_EQ(before.record->allClicks, SaveFromJson(exported).record->allClicks + 5);

    // Played on, the game still holds every member as it came, but the balance that grows.
    OpenSettings();
    Tap("SettingsExport");
    SaveToFile again = *SaveFromJson(*device_.clipboard).record;
    const SaveToFile first = *SaveFromJson(exported).record;
    EXPECT_GT(again.glbScore, first.glbScore);
    again.glbScore = first.glbScore;
    EXPECT_EQ(again, first);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsTransferTest, ::testing::Values(SaveStoreKind::File, SaveStoreKind::KeyValue),
                         [](const auto& info) { return info.param == SaveStoreKind::File ? "File" : "KeyValue"; });

// Whatever loading would refuse opens the import window on one line saying why, and the game
// and its save stay as they were.
TEST_F(SettingsSceneTest, ARefusedImportChangesNothingAndSaysWhyInOneLine) {
    EarnAndBuyTheFirstCat();
    scene_->ReportPause(true);
    scene_->ReportPause(false);
    const std::string saved = Read(dataDir_ / "Save.json");
    const std::string good = SaveToJson(DistinctRecord(4));
    struct Case {
        std::string name;
        std::optional<std::string> clipboard;
        std::string says;
    };
    std::vector<Case> cases = {
        {"no text", std::nullopt, "The clipboard holds no save."},
        {"empty", "", "The clipboard holds no save."},
        {"prose", "Dear diary, today I bought a cat.", "not JSON"},
        {"truncated", good.substr(0, good.size() - 40), "not JSON"},
        {"oversized", std::string(kMaxSaveTextBytes + 1, ' '), "larger than any saved game"},
        {"wrong type", WithMember(good, "levelCat", "\"many\""), "levelCat: expected an array"},
    };
    for (const auto& [name, text] : BadRecords()) cases.push_back({name, text, ""});
    OpenSettings();
    for (const Case& c : cases) {
        device_.clipboard = c.clipboard;
        Press("SettingsImport");
        ASSERT_TRUE(Shown("ImportWindow")) << c.name;
        EXPECT_FALSE(Shown("ImportYes")) << c.name;
        const std::string line = LabelText("ImportNote");
        EXPECT_NE(line.find(c.says), std::string::npos) << c.name << ": " << line;
        EXPECT_LE(line.size(), 110u) << c.name;
        for (unsigned char ch : line) EXPECT_TRUE(ch >= 0x20) << c.name;
        Press("ImportNo");
    }
    EXPECT_EQ(restart_.asked, 0);
    EXPECT_EQ(Component<Clicker>("Clicker").allClicks, 30);
    EXPECT_EQ(Read(dataDir_ / "Save.json"), saved);
}

TEST_F(SettingsSceneTest, ANewGameKeepsTheOldSaveAsideAndStartsWithTheTutorial) {
    EarnAndBuyTheFirstCat();
    OpenSettings();
    Press("SettingsReset");
    Press("ResetNo");  // changing one's mind changes nothing
    EXPECT_TRUE(Shown("SettingsWindow"));
    Press("SettingsReset");
    passTutorial_ = false;
    Tap("ResetYes");
    EXPECT_EQ(restart_.asked, 1);
    EXPECT_TRUE(Shown("Tutorial"));
    EXPECT_EQ(LabelText("BalanceLabel"), "Purrflux: 0");
    const SaveReadResult aside = SaveFromJson(Read(dataDir_ / "Save.json.reset-20270102-100000"));
    ASSERT_TRUE(aside.record) << aside.error;
    EXPECT_EQ(aside.record->levelCat[0], 1);
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "Save.json"));
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "Save.json.bak"));
    PassTutorial();
    scene_->ReportQuit();
    EXPECT_EQ(SaveFromJson(Read(dataDir_ / "Save.json")).record->allClicks, 0);
}

}  // namespace
