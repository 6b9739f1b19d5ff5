// The offline-bonus window: what the cats earned while the game was away, taken once or
// doubled through a rewarded video.
#include "scene/OfflineBonusScreen.h"

#include "persistence/SaveLoadCommon.h"
#include "platform/AnimationPlayer.h"
#include "rewards/BonusForAFK.h"
#include "rewards/TimeAwayText.h"
#include "scene/Authoring.h"
#include "scene/RewardWindow.h"
#include "scene/ScreenBuild.h"

using namespace authoring;

// Starts from the shared reward window, which comes back hidden and with its closing event
// unbound, and adds what belongs to this bonus. References to other pieces wait for Wire, when
// those pieces have been authored.
void OfflineBonusScreen::Author(ScreenBuild& build) {
    Scene& scene = build.scene;
    const RewardWindow w =
        BuildRewardWindow(build, build.layers.overlay,
                          {"OfflineBonusWindow", "OfflineTitle", "offline.svg", {620.0f, 860.0f}, {340.0f, 280.0f}});
    auto& bonus = w.window->AddComponent<BonusForAFK>();
    // The closing clip calls this name at its end, so the string has to match the event in
    // RewardWindow.cpp.
    w.player->Bind("PotOfPFClose2", [&bonus] { bonus.PotOfPFClose2(); });

    PhraseLabel(scene, "OfflineText", w.card, FromTop(-398.0f, {590.0f, 38.0f}), "OfflineText", 26.0f,
                style::kTextSoft);
    Label& amount = Text(scene, "OfflineAmount", w.card, FromTop(-440.0f, {580.0f, 66.0f}), "", 50.0f, style::kTealText,
                         TextAlign::Center, true);
    amount.minFontSize = style::kSmallestAmountSize;
    Label& away =
        Text(scene, "OfflineAwayLabel", w.card, FromTop(-514.0f, {560.0f, 68.0f}), "", 24.0f, style::kTextSoft);
    away.wrap = true;
    auto& awayText = w.window->AddComponent<TimeAwayText>();
    awayText.label = &away;
    Button& twice = PhraseButton(scene, "OfflineDouble", w.card, FromBottom(132.0f, {420.0f, 96.0f}), "OfflineDouble");
    Picture(scene, "OfflineDoubleIcon", &twice.gameObject(),
            LayoutRect::At({0.0f, 0.5f}, {56.0f, 0.0f}, {56.0f, 56.0f}), "video_icon.svg");
    twice.onClick.push_back([&bonus] { bonus.OnClickYes(); });
    Button& once = TextButton(scene, "OfflineTake", w.card, FromBottom(30.0f, {300.0f, 82.0f}), "", style::kTealButton,
                              style::kTextOnAccent, 32.0f);
    // The button gets an empty text and a phrase key instead. Its caption is looked up by the
    // button's name plus "Caption" and used unchecked, so renaming the button means changing this
    // string too.
    once.gameObject().FindDescendant("OfflineTakeCaption")->GetComponent<Label>()->phraseKey = "OfflineTake";
    once.onClick.push_back([&bonus] { bonus.OnClickNo(); });

    bonus.textBonusAfk = &amount.gameObject();
    build.offlineBonus.window = w.window;
    build.offlineBonus.bonus = &bonus;
}

// Needs the bonus and the save component to exist already, as both are dereferenced directly.
void OfflineBonusScreen::Wire(ScreenBuild& build) {
    BonusForAFK& bonus = *build.offlineBonus.bonus;
    bonus.moneyObj = build.bonusShop.moneyEffect;
    bonus.donatShopObj = build.bonusShop.shopObject;
    bonus.mainclicker = build.economy.clickerObject;
    build.persistence.save->afkBonusPan = build.offlineBonus.window;
    // Passes the field's address, not its value, so a time stored after wiring is still seen; the
    // save component must outlive the text.
    build.offlineBonus.window->GetComponent<TimeAwayText>()->secondsAway = &build.persistence.save->timeAwaySeconds;
}
