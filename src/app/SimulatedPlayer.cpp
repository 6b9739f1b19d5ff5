#include "app/SimulatedPlayer.h"

#include <cmath>
#include <limits>

#include "achievements/RealAchievHolder.h"
#include "achievements/RealAhievBtuuons.h"
#include "app/ScriptRunner.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/Button.h"
#include "platform/Scene.h"

namespace {

constexpr double kFrameSeconds = 0.1;
// How long a person takes to see a window or a panel open before pressing in it, and to
// see one close; the menu's buttons are locked for 0.6 s after each press.
constexpr double kPanelSeconds = 0.7;
constexpr double kWindowSeconds = 0.4;
// Between two looks at what to do next, the player taps.
constexpr double kTapSpell = 0.5;
// After no video could be had, offers wait this long before the next try.
constexpr double kNoVideoPause = 60.0;
constexpr double kCeiling = 1e19;
// The levels from which the first two bonuses can be bought (the third's is the cat's own).
constexpr int kFirstBonusLevel = 10;
constexpr int kSecondBonusLevel = 20;

// Prices are paid rounded to whole PF, halves to even.
double Whole(double price) { return std::nearbyint(price); }

bool BonusBought(const Cat1& cat, int bonus) {
    switch (bonus) {
        case 1: return cat.firstBonus == Cat1::kFirstBonusBought;
        case 2: return cat.secondBonus == Cat1::kSecondBonusBought;
        default: return cat.thirdBonus == Cat1::kThirdBonusBought;
    }
}

}  // namespace

SimulatedPlayer::SimulatedPlayer(Scene& scene, const PlayerProfile& profile, PlayHost& host, PlayerMemory& memory)
    : scene_(scene), profile_(profile), host_(host), memory_(memory) {
    auto component = [&scene]<class T>(const std::string& object, T*) {
        GameObject* o = scene.FindAny(object);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c) throw SimulationError("the screen has no " + object);
        return c;
    };
    clicker_ = component("Clicker", static_cast<Clicker*>(nullptr));
    catnip_ = component("CatnipList", static_cast<AhievButtons*>(nullptr));
    achievements_ = component("AchievementFlags", static_cast<RealAchievHolder*>(nullptr));
    for (int i = 0; i < 16; ++i) cats_[i] = component("Cat" + std::to_string(i + 1), static_cast<Cat1*>(nullptr));
    bigButton_ = scene.FindAny("BigButton");
    if (!bigButton_) throw SimulationError("the screen has no BigButton");
}

void SimulatedPlayer::Play() {
    try {
        host_.Frame();  // the first frame a person sees
        for (;;) Act();
    } catch (const SessionOver&) {}
}

void SimulatedPlayer::Act() {
    if (HandleWindow()) return;
    if (profile_.watchesVideos && host_.SessionSeconds() >= noVideoUntil_ &&
        (clicker_->cooldownFelineGraceGeneral == 0 || clicker_->cooldownPFPotGeneral == 0)) {
        VisitBonusShop();
        return;
    }
    if (profile_.claimsAchievements && SomethingToClaim()) {
        ClaimAchievements();
        return;
    }
    const Purchase best = BestPurchase();
    if (best.affordable) {
        if (best.kind == Purchase::Kind::Catnip)
            BuyCatnip(best.row);
        else
            Shop();
        return;
    }
    Tap(kTapSpell);
}

// The windows that come up by themselves, each answered as the player's kind would.
bool SimulatedPlayer::HandleWindow() {
    if (Shown("AdOverlay")) {  // a video plays; nothing to do but watch
        host_.Frame();
        return true;
    }
    struct Answer {
        const char* window;
        const char* press;
    };
    const Answer answers[] = {
        {"Tutorial", "Tutorial"},       {"AdNotReadyWindow", "AdNotReadyClose"}, {"RateWindow", "RateNo"},
        {"PotWindow", "PotTakeButton"}, {"PictureWindow", "PictureWindow"},
    };
    for (const Answer& a : answers) {
        if (!Shown(a.window)) continue;
        if (std::string(a.window) == "Tutorial") {
            Press(a.press);
            host_.Frame();
        } else {
            Wait(kWindowSeconds);
            Press(a.press);
            WaitUntilHidden(a.window, 10.0);
        }
        return true;
    }
    if (Shown("OfflineBonusWindow")) {
        Wait(kWindowSeconds);
        if (!profile_.watchesVideos || !WatchVideo("OfflineDouble")) Press("OfflineTake");
        WaitUntilHidden("OfflineBonusWindow", 10.0);
        return true;
    }
    if (Shown("PresentWindow")) {
        Wait(kWindowSeconds);
        if (!profile_.watchesVideos || !WatchVideo("PresentDouble")) Press("PresentTake");
        WaitUntilHidden("PresentWindow", 10.0);
        return true;
    }
    if (Shown("PresentIcon")) {
        Press("PresentIcon");
        Wait(kWindowSeconds);
        return true;
    }
    return false;
}

void SimulatedPlayer::Press(const std::string& name) {
    // A video or the rating question may come up at any moment: a person deals with it first.
    for (int guard = 0; guard < 1000 && (Shown("AdOverlay") || Shown("RateWindow")); ++guard) {
        if (Shown("AdOverlay")) {
            host_.Frame();
        } else {
            Wait(kWindowSeconds);
            Press("RateNo");
            WaitUntilHidden("RateWindow", 10.0);
        }
    }
    if (host_.PressPending()) host_.Frame();
    const std::string why = name == "BigButton" ? PressObject(scene_, *bigButton_) : PressByName(scene_, name);
    if (!why.empty()) throw SimulationError("click " + name + ": " + why);
    host_.Pressed(name);
}

void SimulatedPlayer::Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrameSeconds) host_.Frame();
}

void SimulatedPlayer::WaitUntilHidden(const std::string& name, double mostSeconds) {
    for (double t = 0; Shown(name); t += kFrameSeconds) {
        if (t > mostSeconds) throw SimulationError(name + " did not close");
        host_.Frame();
    }
}

bool SimulatedPlayer::Shown(const std::string& name) const {
    // The windows are authored once and only shown and hidden, so each is looked up once.
    auto found = windows_.find(name);
    if (found == windows_.end()) found = windows_.emplace(name, scene_.FindAny(name)).first;
    const GameObject* o = found->second;
    return o && scene_.IsDrawn(*o);
}

void SimulatedPlayer::Tap(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrameSeconds) {
        tapsOwed_ += profile_.tapsPerSecond * kFrameSeconds;
        // One press a frame at most; what is owed beyond carries over.
        if (tapsOwed_ >= 1.0 - 1e-9) {
            Press("BigButton");
            tapsOwed_ = std::min(tapsOwed_ - 1.0, 1.0);
        }
        host_.Frame();
    }
}

bool SimulatedPlayer::WatchVideo(const std::string& offerButton) {
    // The stand-in loads a video a moment after start and after each one: a person who is
    // told there is none closes the notice and tries again shortly.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Press(offerButton);
        host_.Frame();
        if (Shown("AdOverlay")) {
            WaitUntilHidden("AdOverlay", 60.0);
            host_.Frame();  // the reward is paid in the frame the video ends
            return true;
        }
        if (Shown("AdNotReadyWindow")) {
            Wait(kWindowSeconds);
            Press("AdNotReadyClose");
            WaitUntilHidden("AdNotReadyWindow", 10.0);
            Wait(1.0);
        }
    }
    noVideoUntil_ = host_.SessionSeconds() + kNoVideoPause;
    return false;
}

void SimulatedPlayer::VisitBonusShop() {
    Press("MenuBonus");
    Wait(kPanelSeconds);
    if (clicker_->cooldownFelineGraceGeneral == 0) WatchVideo("BoostOfferButton");
    if (clicker_->cooldownPFPotGeneral == 0 && WatchVideo("PotOfferButton")) {
        Wait(kWindowSeconds);
        Press("PotTakeButton");
        WaitUntilHidden("PotWindow", 10.0);
    }
    Press("MenuBonus");
    Wait(kPanelSeconds);
}

bool SimulatedPlayer::ConditionMet(int n) const {
    const AchievementCondition& c = RealAhievBtuuons::kConditions[static_cast<size_t>(n - 1)];
    switch (c.kind) {
        case AchievementCondition::Kind::Taps: return clicker_->allClicks >= c.amount;
        case AchievementCondition::Kind::Level: return cats_[static_cast<size_t>(c.cat - 1)]->levelCat >= c.amount;
        case AchievementCondition::Kind::Bonuses: {
            const Cat1& cat = *cats_[static_cast<size_t>(c.cat - 1)];
            return BonusBought(cat, 1) && BonusBought(cat, 2) && BonusBought(cat, 3);
        }
        case AchievementCondition::Kind::AllClaimed: return false;  // its picture is looked at, not claimed
    }
    return false;
}

bool SimulatedPlayer::SomethingToClaim() const {
    for (int n = 1; n <= RealAhievBtuuons::kClaimsForAll; ++n)
        if (achievements_->getAchiev[static_cast<size_t>(n - 1)] != 1 && ConditionMet(n)) return true;
    return !memory_.sawSecretPicture && clicker_->getAllAchiev == RealAhievBtuuons::kClaimsForAll;
}

void SimulatedPlayer::ClaimAchievements() {
    Press("MenuAchievements");
    Wait(kPanelSeconds);
    for (int n = 1; n <= RealAhievBtuuons::kClaimsForAll; ++n) {
        if (achievements_->getAchiev[static_cast<size_t>(n - 1)] == 1 || !ConditionMet(n)) continue;
        Press("AchievementsPanel/" + std::to_string(n));
        host_.Frame();
    }
    if (!memory_.sawSecretPicture && clicker_->getAllAchiev == RealAhievBtuuons::kClaimsForAll) {
        Press("AllAchievementsButton");
        memory_.sawSecretPicture = true;
        Wait(1.0);
        if (Shown("PictureWindow")) {
            Press("PictureWindow");
            WaitUntilHidden("PictureWindow", 10.0);
        }
    }
    Press("MenuAchievements");
    Wait(kPanelSeconds);
}

void SimulatedPlayer::BuyCatnip(int row) {
    Press("MenuCatnip");
    Wait(kPanelSeconds);
    Press("CatnipBuy" + std::to_string(row));
    host_.Frame();
    Press("MenuCatnip");
    Wait(kPanelSeconds);
}

void SimulatedPlayer::Shop() {
    Press("MenuCats");
    Wait(kPanelSeconds);
    int open = -1;  // the cat whose window is open
    for (Purchase p = BestPurchase(); p.affordable && p.kind != Purchase::Kind::Catnip; p = BestPurchase()) {
        if (open != p.cat) {
            if (open >= 0) {
                Press("CatClose");
                Wait(kWindowSeconds);
            }
            Press("ShopList/" + std::to_string(p.cat));
            Wait(kWindowSeconds);
            open = p.cat;
        }
        if (p.kind == Purchase::Kind::Level) {
            Press("BuyButton");
            host_.Frame();
        } else {
            Press("CatWindow/" + std::to_string(p.bonus));
            Wait(kWindowSeconds);
            Press("BuyBonusButton");
            host_.Frame();
            Press("BonusClose");
            Wait(kWindowSeconds);
        }
    }
    // The menu button closes the cat window with the panel.
    Press("MenuCats");
    Wait(kPanelSeconds);
}

double SimulatedPlayer::TapPays() const {
    const double m = clicker_->dpsPerClickMain;
    return m + (m * 1.2 - m) * clicker_->dpsPerClickMult + clicker_->finalRealAllCatsDps * 3 / 100;
}

double SimulatedPlayer::EarnRate() const {
    const double income = clicker_->finalRealAllCatsDps * (clicker_->bonusFelineGraceIsActive ? 2.0 : 1.0);
    return income + profile_.tapsPerSecond * TapPays();
}

// A claim adds a fifth of the base tap to every tap.
double SimulatedPlayer::ClaimValue() const {
    return profile_.claimsAchievements ? 0.2 * clicker_->dpsPerClickMain * profile_.tapsPerSecond : 0.0;
}

SimulatedPlayer::Purchase SimulatedPlayer::BestPurchase() const {
    const double balance = Clicker::glbScore;
    const double rate = EarnRate();
    const double boost = clicker_->bonusFelineGraceIsActive ? 2.0 : 1.0;
    Purchase best;
    best.payback = std::numeric_limits<double>::infinity();
    auto consider = [&](Purchase p, bool payable) {
        // A price at the ceiling could only be paid with the balance at the cap.
        if (p.gain <= 0.0 || p.price >= kCeiling) return;
        const double wait = payable ? 0.0 : (rate > 0.0 ? (p.price - balance) / rate : -1.0);
        if (wait < 0.0) return;
        p.payback = wait + p.price / p.gain;
        p.affordable = payable;
        if (p.payback < best.payback) best = p;
    };
    // The achievements a purchase completes, and what claiming them adds.
    auto completes = [&](int cat, int level, bool bonuses) {
        double value = 0.0;
        for (int n = 1; n <= RealAhievBtuuons::kClaimsForAll; ++n) {
            const AchievementCondition& c = RealAhievBtuuons::kConditions[static_cast<size_t>(n - 1)];
            if (c.cat != cat + 1 || achievements_->getAchiev[static_cast<size_t>(n - 1)] == 1) continue;
            if ((c.kind == AchievementCondition::Kind::Level && c.amount == level) ||
                (c.kind == AchievementCondition::Kind::Bonuses && bonuses))
                value += ClaimValue();
        }
        return value;
    };
    for (int i = 0; i < 16; ++i) {
        const Cat1& cat = *cats_[static_cast<size_t>(i)];
        // A cat's row opens once the cat before it is bought.
        if (i > 0 && cats_[static_cast<size_t>(i - 1)]->levelCat < 1) break;
        Purchase level;
        level.kind = Purchase::Kind::Level;
        level.cat = i;
        level.price = Whole(cat.costCat);
        const double perLevel = cat.dpsCat * cat.firstBonus * cat.secondBonus * cat.thirdBonus;
        level.gain = perLevel * boost + completes(i, cat.levelCat + 1, false);
        consider(level, balance >= level.price);

        const int needs[3] = {kFirstBonusLevel, kSecondBonusLevel, cat.thirdBonusNeed};
        const double prices[3] = {cat.firstBonusCost, cat.secondBonusCost, cat.thirdBonusCost};
        const int factors[3] = {Cat1::kFirstBonusBought, Cat1::kSecondBonusBought, Cat1::kThirdBonusBought};
        int bought = 0;
        for (int b = 1; b <= 3; ++b) bought += BonusBought(cat, b) ? 1 : 0;
        for (int b = 1; b <= 3; ++b) {
            if (cat.levelCat < needs[b - 1] || BonusBought(cat, b)) continue;
            Purchase bonus;
            bonus.kind = Purchase::Kind::Bonus;
            bonus.cat = i;
            bonus.bonus = b;
            bonus.price = Whole(prices[b - 1]);
            bonus.gain = cat.Output() * (factors[b - 1] - 1) * boost + completes(i, -1, bought == 2);
            consider(bonus, balance >= bonus.price);
        }
    }
    if (profile_.buysCatnip) {
        const int bought[AhievButtons::kRows] = {catnip_->secondBonusBought, catnip_->thirdBonusBought,
                                                 catnip_->fourBonusBought,   catnip_->fiveBonusBought,
                                                 catnip_->sixBonusBought,    catnip_->sevenBonusBought};
        const int tapsLeft[AhievButtons::kRows] = {catnip_->needTapsFor2Button, catnip_->needTapsFor3Button,
                                                   catnip_->needTapsFor4Button, catnip_->needTapsFor5Button,
                                                   catnip_->needTapsFor6Button, catnip_->needTapsFor7Button};
        for (int r = 0; r < AhievButtons::kRows; ++r) {
            if (bought[r] == 1) continue;
            // Rows are bought in order; one with taps still to go cannot be bought yet.
            if (tapsLeft[r] <= 0) {
                Purchase row;
                row.kind = Purchase::Kind::Catnip;
                row.row = r + 2;
                row.price = AhievButtons::kPrices[static_cast<size_t>(r)];
                const double m = clicker_->dpsPerClickMain;
                row.gain = (AhievButtons::kTapValues[static_cast<size_t>(r)] - m) *
                           (1.0 + 0.2 * clicker_->dpsPerClickMult) * profile_.tapsPerSecond;
                consider(row, balance > row.price);  // the ladder wants strictly more than the price
            }
            break;
        }
    }
    return best;
}
