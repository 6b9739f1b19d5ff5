/*
 * Checks what one action or a fresh build leaves behind on the main screen: label texts, the tap
 * popups, the music flag with its audio source and icon, and the sixteen cats. The first three
 * tests press objects by name through Tap and then read the components of what they touched, while
 * the last one presses nothing and compares the built objects with the catalogue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Cat1.h"
#include "core/CatCatalog.h"
#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Toggle.h"
#include "platform/TranslationTable.h"
#include "scene/GameScreen.h"
#include "support/RealScreen.h"

namespace {

namespace fs = std::filesystem;

// The real game screen, headless, played through the pointer like a person would.
class MainScreenTest : public RealScreenTest {
protected:
};

TEST_F(MainScreenTest, FiveTapsShowOnTheBalanceAfterTheNextIncomeStep) {
    for (int i = 0; i < 5; ++i) Tap("BigButton");
    // The tap itself does not refresh the balance text, so time has to pass first. With no cat
    // bought the income is 0, which keeps the expected 5 exact however many income steps fall into
    // the wait.
    Run(0.2);
    EXPECT_EQ(LabelText("BalanceLabel"), "Purrflux: 5");
    EXPECT_EQ(LabelText("IncomeLabel"), "PF per sec: +0");
}

TEST_F(MainScreenTest, TapFloatsItsAmountOnTheNextRingLabel) {
    Tap("BigButton");
    GameObject* first = scene_->Find("TapPopup1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponent<Label>()->text, "+1");
    EXPECT_EQ(first->GetComponent<AnimationPlayer>()->currentClip(), "TapFloat");
    // Find passes over hidden objects, so a null result means the second popup is not showing.
    // FindAny would return it here as well.
    EXPECT_EQ(scene_->Find("TapPopup2"), nullptr);  // still hidden
    Run(0.5);
    EXPECT_GT(first->rect.animOffset.y, 0.0f);  // rising
    EXPECT_LT(first->alpha, 1.0f);              // and fading
}

TEST_F(MainScreenTest, MusicToggleFlipsTheFlagMutesTheMusicAndSwapsTheIcon) {
    Clicker* clicker = scene_->Find("Clicker")->GetComponent<Clicker>();
    auto* music = scene_->Find("AudioManager")->GetComponent<AudioSource>();
    auto* toggle = scene_->Find("MusicToggle")->GetComponent<Toggle>();
    auto* icon = scene_->Find("MusicIcon")->GetComponent<Image>();
    ASSERT_EQ(clicker->musicIsOff, 0);
    Tap("MusicToggle");
    // The toggle is on when the music is off: isOn goes with musicIsOff 1.
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(clicker->musicIsOff, 1);
    EXPECT_TRUE(music->mute);
    EXPECT_EQ(icon->picture, "music_off.svg");
    Tap("MusicToggle");
    EXPECT_EQ(clicker->musicIsOff, 0);
    EXPECT_FALSE(music->mute);
    EXPECT_EQ(icon->picture, "music_on.svg");
}

TEST_F(MainScreenTest, RosterHoldsTheCatalogueInOrderWithTheStartingState) {
    Clicker* clicker = scene_->Find("Clicker")->GetComponent<Clicker>();
    for (size_t i = 0; i < 16; ++i) {
        GameObject* o = scene_->Find("Cat" + std::to_string(i + 1));
        ASSERT_NE(o, nullptr);
        // allCats counts from 0 and the object names from 1, so allCats[0] is "Cat1".
        EXPECT_EQ(clicker->allCats[i], o);
        const Cat1& cat = *o->GetComponent<Cat1>();
        EXPECT_EQ(cat.levelCat, 0);
        // These three are multipliers and must start at 1, since a 0 in one of them would wipe out
        // the product.
        EXPECT_EQ(cat.firstBonus * cat.secondBonus * cat.thirdBonus, 1);
        EXPECT_EQ(cat.fourBonus, 0);
        EXPECT_EQ(cat.costCat, cats_[i].costCat);
        EXPECT_EQ(cat.dpsCat, cats_[i].dpsCat);
        EXPECT_EQ(cat.sprite, cats_[i].sprite);
        EXPECT_EQ(cat.lockedBonus3, "bonus_3_locked.svg");
        EXPECT_EQ(cat.boughtBonus4, "bonus_4_bought.svg");
    }
}

}  // namespace
