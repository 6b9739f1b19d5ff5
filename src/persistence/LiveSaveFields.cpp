#include "persistence/LiveSaveFields.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "achievements/RealAchievHolder.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "rewards/DonatShop.h"
#include "rewards/PresentEveryTenMin.h"
#include "shell/TutorialMain.h"

namespace {

// The component of type C among the live ones, null when it is not on the screen.
template <class C>
C* Owner(const LiveComponents& live) {
    if constexpr (std::is_same_v<C, PresentEveryTenMin>)
        return live.presents;
    else if constexpr (std::is_same_v<C, TutorialMain>)
        return live.tutorial;
    else if constexpr (std::is_same_v<C, Clicker>)
        return live.clicker;
    else if constexpr (std::is_same_v<C, AhievButtons>)
        return live.ladder;
    else if constexpr (std::is_same_v<C, RealAchievHolder>)
        return live.achievements;
    else if constexpr (std::is_same_v<C, DonatShop>)
        return live.bonusShop;
    else
        static_assert(sizeof(C) == 0, "add the component to LiveComponents");
}

// A record field and the member of the same name and type on component C.
template <class C, class T>
struct MemberLink {
    T SaveToFile::*saved;
    T C::*live;
    void Load(const SaveToFile& r, const LiveComponents& g) const {
        if (C* c = Owner<C>(g)) c->*live = r.*saved;
    }
    void Save(const LiveComponents& g, SaveToFile& r) const {
        if (const C* c = Owner<C>(g)) r.*saved = c->*live;
    }
};
template <class C, class T>
constexpr MemberLink<C, T> Member(T SaveToFile::*saved, T C::*live) {
    return {saved, live};
}

// A record field and a class-wide member of C, copied while C is on the screen.
template <class C, class T>
struct ClassWideLink {
    T SaveToFile::*saved;
    T* live;
    void Load(const SaveToFile& r, const LiveComponents& g) const {
        if (Owner<C>(g)) *live = r.*saved;
    }
    void Save(const LiveComponents& g, SaveToFile& r) const {
        if (Owner<C>(g)) r.*saved = *live;
    }
};
template <class C, class T>
constexpr ClassWideLink<C, T> ClassWide(T SaveToFile::*saved, T* live) {
    return {saved, live};
}

// A per-cat array of the record and the member of each cat record, element i belonging to
// the cat at roster index i.
template <class T>
struct CatLink {
    std::vector<T> SaveToFile::*saved;
    T Cat1::*live;
    T neverBought;  // the cat's value before it is first bought
    void Load(const SaveToFile& r, const LiveComponents& g) const {
        // An empty array (a record saved before any cat data) leaves the cats as authored.
        const std::vector<T>& values = r.*saved;
        if (values.empty()) return;
        for (std::size_t i = 0; i < g.cats.size(); ++i)
            if (Cat1* cat = g.cats[i]) cat->*live = values[i];
    }
    void Save(const LiveComponents& g, SaveToFile& r) const {
        if (std::none_of(g.cats.begin(), g.cats.end(), [](const Cat1* cat) { return cat != nullptr; })) return;
        // Sixteen elements; a cat missing from the screen keeps its saved element (or the
        // value of a cat never bought when there was none).
        std::vector<T>& values = r.*saved;
        if (values.size() != g.cats.size()) values.assign(g.cats.size(), neverBought);
        for (std::size_t i = 0; i < g.cats.size(); ++i)
            if (const Cat1* cat = g.cats[i]) values[i] = cat->*live;
    }
};
template <class T>
constexpr CatLink<T> PerCat(std::vector<T> SaveToFile::*saved, T Cat1::*live, T neverBought) {
    return {saved, live, neverBought};
}

// getAchievN of the record and the flag of achievement N on the achievement holder.
struct AchievementLink {
    int SaveToFile::*saved;
    std::size_t index;  // N - 1
    void Load(const SaveToFile& r, const LiveComponents& g) const {
        if (g.achievements) g.achievements->getAchiev[index] = r.*saved;
    }
    void Save(const LiveComponents& g, SaveToFile& r) const {
        if (g.achievements) r.*saved = g.achievements->getAchiev[index];
    }
};
#define PURRFLUX_ACHIEVEMENT_LINK(n) AchievementLink{&SaveToFile::getAchiev##n, n - 1},

// Every saved field but the date, in the record's order, beside the member it lives in.
// A new saved field is one line here (and its member and key in SaveToFile.h).
constexpr auto kLinks = std::tuple{
    Member(&SaveToFile::rateUsWasPressedYes, &PresentEveryTenMin::rateUsWasPressedYes),
    Member(&SaveToFile::allTutIsCompl, &TutorialMain::allTutIsCompl),
    Member(&SaveToFile::musicIsOff, &Clicker::musicIsOff),
    ClassWide<Clicker>(&SaveToFile::glbScore, &Clicker::glbScore),
    Member(&SaveToFile::cooldownFelineGraceGeneral, &Clicker::cooldownFelineGraceGeneral),
    Member(&SaveToFile::cooldownFelineGraceSec, &Clicker::cooldownFelineGraceSec),
    Member(&SaveToFile::cooldownFelineGraceMin, &Clicker::cooldownFelineGraceMin),
    Member(&SaveToFile::cooldownFelineGraceHour, &Clicker::cooldownFelineGraceHour),
    Member(&SaveToFile::cooldownPFPotGeneral, &Clicker::cooldownPFPotGeneral),
    Member(&SaveToFile::cooldownPFPotSec, &Clicker::cooldownPFPotSec),
    Member(&SaveToFile::cooldownPFPotMin, &Clicker::cooldownPFPotMin),
    Member(&SaveToFile::allClicks, &Clicker::allClicks),
    Member(&SaveToFile::dpsPerClickMult, &Clicker::dpsPerClickMult),
    Member(&SaveToFile::getAllAchiev, &Clicker::getAllAchiev),
    Member(&SaveToFile::dpsPerClickMain, &Clicker::dpsPerClickMain),
    Member(&SaveToFile::langChangeWas, &Clicker::langChangeWas),
    PerCat(&SaveToFile::levelCat, &Cat1::levelCat, 0),
    PerCat(&SaveToFile::firstBonus, &Cat1::firstBonus, 1),
    PerCat(&SaveToFile::secondBonus, &Cat1::secondBonus, 1),
    PerCat(&SaveToFile::thirdBonus, &Cat1::thirdBonus, 1),
    PerCat(&SaveToFile::fourBonus, &Cat1::fourBonus, 0),
    PerCat(&SaveToFile::costCat, &Cat1::costCat, 0.0),
    Member(&SaveToFile::secondBonusBought, &AhievButtons::secondBonusBought),
    Member(&SaveToFile::thirdBonusUnlocked, &AhievButtons::thirdBonusUnlocked),
    Member(&SaveToFile::thirdBonusBought, &AhievButtons::thirdBonusBought),
    Member(&SaveToFile::fourBonusUnlocked, &AhievButtons::fourBonusUnlocked),
    Member(&SaveToFile::fourBonusBought, &AhievButtons::fourBonusBought),
    Member(&SaveToFile::fiveBonusUnlocked, &AhievButtons::fiveBonusUnlocked),
    Member(&SaveToFile::fiveBonusBought, &AhievButtons::fiveBonusBought),
    Member(&SaveToFile::sixBonusUnlocked, &AhievButtons::sixBonusUnlocked),
    Member(&SaveToFile::sixBonusBought, &AhievButtons::sixBonusBought),
    Member(&SaveToFile::sevenBonusUnlocked, &AhievButtons::sevenBonusUnlocked),
    Member(&SaveToFile::sevenBonusBought, &AhievButtons::sevenBonusBought),
    Member(&SaveToFile::needTapsFor2Button, &AhievButtons::needTapsFor2Button),
    Member(&SaveToFile::needTapsFor3Button, &AhievButtons::needTapsFor3Button),
    Member(&SaveToFile::needTapsFor4Button, &AhievButtons::needTapsFor4Button),
    Member(&SaveToFile::needTapsFor5Button, &AhievButtons::needTapsFor5Button),
    Member(&SaveToFile::needTapsFor6Button, &AhievButtons::needTapsFor6Button),
    Member(&SaveToFile::needTapsFor7Button, &AhievButtons::needTapsFor7Button),
    PURRFLUX_FOR_EACH_ACHIEVEMENT_NUMBER(PURRFLUX_ACHIEVEMENT_LINK)
    // date: the moment of the save, written by the saving step itself
    Member(&SaveToFile::unlockAllCatCount, &DonatShop::unlockAllCatCount),
    Member(&SaveToFile::unlockAllUpgrCount, &DonatShop::unlockAllUpgrCount),
};
#undef PURRFLUX_ACHIEVEMENT_LINK

static_assert(std::tuple_size_v<decltype(kLinks)> + 1 == kSaveFieldCount,
              "every saved field but the date needs its line in kLinks");

}  // namespace

void CopyRecordIntoGame(const SaveToFile& record, const LiveComponents& live) {
    std::apply([&](const auto&... link) { (link.Load(record, live), ...); }, kLinks);
}

void CopyGameIntoRecord(const LiveComponents& live, SaveToFile& record) {
    std::apply([&](const auto&... link) { (link.Save(live, record), ...); }, kLinks);
}
