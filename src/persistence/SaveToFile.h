#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The saved game: one plain record, written as one JSON object whose members are these
// fields in declaration order. Both stores keep the same text, so one type serves both
// names. Per-cat arrays are empty until a save fills them with sixteen elements.
struct SaveToFile {
    bool rateUsWasPressedYes = false;
    int allTutIsCompl = 0;
    int musicIsOff = 0;
    double glbScore = 0.0;
    int cooldownFelineGraceGeneral = 0;
    int cooldownFelineGraceSec = 0;
    int cooldownFelineGraceMin = 0;
    int cooldownFelineGraceHour = 0;
    int cooldownPFPotGeneral = 0;
    int cooldownPFPotSec = 0;
    int cooldownPFPotMin = 0;
    int allClicks = 0;
    int dpsPerClickMult = 0;
    int getAllAchiev = 0;
    double dpsPerClickMain = 0.0;
    int langChangeWas = 0;
    std::vector<int> levelCat;
    std::vector<int> firstBonus;
    std::vector<int> secondBonus;
    std::vector<int> thirdBonus;
    std::vector<int> fourBonus;
    std::vector<double> costCat;
    int secondBonusBought = 0;
    int thirdBonusUnlocked = 0;
    int thirdBonusBought = 0;
    int fourBonusUnlocked = 0;
    int fourBonusBought = 0;
    int fiveBonusUnlocked = 0;
    int fiveBonusBought = 0;
    int sixBonusUnlocked = 0;
    int sixBonusBought = 0;
    int sevenBonusUnlocked = 0;
    int sevenBonusBought = 0;
    int needTapsFor2Button = 0;
    int needTapsFor3Button = 0;
    int needTapsFor4Button = 0;
    int needTapsFor5Button = 0;
    int needTapsFor6Button = 0;
    int needTapsFor7Button = 0;
    // clang-format off
    int getAchiev1 = 1, getAchiev2 = 1, getAchiev3 = 1, getAchiev4 = 1, getAchiev5 = 1,
        getAchiev6 = 1, getAchiev7 = 1, getAchiev8 = 1, getAchiev9 = 1, getAchiev10 = 1,
        getAchiev11 = 1, getAchiev12 = 1, getAchiev13 = 1, getAchiev14 = 1, getAchiev15 = 1,
        getAchiev16 = 1, getAchiev17 = 1, getAchiev18 = 1, getAchiev19 = 1, getAchiev20 = 1,
        getAchiev21 = 1, getAchiev22 = 1, getAchiev23 = 1, getAchiev24 = 1, getAchiev25 = 1,
        getAchiev26 = 1, getAchiev27 = 1, getAchiev28 = 1, getAchiev29 = 1, getAchiev30 = 1,
        getAchiev31 = 1, getAchiev32 = 1, getAchiev33 = 1, getAchiev34 = 1, getAchiev35 = 1,
        getAchiev36 = 1, getAchiev37 = 1, getAchiev38 = 1, getAchiev39 = 1, getAchiev40 = 1,
        getAchiev41 = 1, getAchiev42 = 1, getAchiev43 = 1, getAchiev44 = 1, getAchiev45 = 1,
        getAchiev46 = 1;
    // clang-format on
    std::array<int, 5> date{};  // year, month, day, hour, minute of the save (local time)
    int unlockAllCatCount = 0;
    int unlockAllUpgrCount = 0;

    bool operator==(const SaveToFile&) const = default;
};
using Save = SaveToFile;

inline constexpr int kSavedCats = 16;
inline constexpr int kSaveFieldCount = 88;

namespace save_detail {
// Stands in for any one member in a brace initialiser of the record, which takes as many
// of these as it has members and no more.
struct AnyMember {
    template <class T>
    operator T() const;  // never called: only asked whether it would do
};
template <class Record, class... Taken>
constexpr int MemberCount() {
    if constexpr (requires { Record{Taken{}..., AnyMember{}}; })
        return MemberCount<Record, Taken..., AnyMember>();
    else
        return static_cast<int>(sizeof...(Taken));
}
}  // namespace save_detail

// A member added or removed without kSaveFieldCount stops the build; the record's tests
// check that ForEachSaveField visits that many, and LiveSaveFields.cpp that its table
// links each of them but the date.
static_assert(save_detail::MemberCount<SaveToFile>() == kSaveFieldCount, "SaveToFile and kSaveFieldCount disagree");

// X(n) for n = 1 ... 46, the numbers of getAchiev1 ... getAchiev46: the one list of them
// for every table that names the flags one by one.
// clang-format off
#define PURRFLUX_FOR_EACH_ACHIEVEMENT_NUMBER(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) \
    X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) \
    X(34) X(35) X(36) X(37) X(38) X(39) X(40) X(41) X(42) X(43) X(44) X(45) X(46)
// clang-format on

// Calls visit(key, field) for every field in declaration order; works on const records too.
#define PURRFLUX_SAVE_ACHIEV(n) visit("getAchiev" #n, r.getAchiev##n);
template <class Record, class Visit>
void ForEachSaveField(Record& r, Visit&& visit) {
    visit("rateUsWasPressedYes", r.rateUsWasPressedYes);
    visit("allTutIsCompl", r.allTutIsCompl);
    visit("musicIsOff", r.musicIsOff);
    visit("glbScore", r.glbScore);
    visit("cooldownFelineGraceGeneral", r.cooldownFelineGraceGeneral);
    visit("cooldownFelineGraceSec", r.cooldownFelineGraceSec);
    visit("cooldownFelineGraceMin", r.cooldownFelineGraceMin);
    visit("cooldownFelineGraceHour", r.cooldownFelineGraceHour);
    visit("cooldownPFPotGeneral", r.cooldownPFPotGeneral);
    visit("cooldownPFPotSec", r.cooldownPFPotSec);
    visit("cooldownPFPotMin", r.cooldownPFPotMin);
    visit("allClicks", r.allClicks);
    visit("dpsPerClickMult", r.dpsPerClickMult);
    visit("getAllAchiev", r.getAllAchiev);
    visit("dpsPerClickMain", r.dpsPerClickMain);
    visit("langChangeWas", r.langChangeWas);
    visit("levelCat", r.levelCat);
    visit("firstBonus", r.firstBonus);
    visit("secondBonus", r.secondBonus);
    visit("thirdBonus", r.thirdBonus);
    visit("fourBonus", r.fourBonus);
    visit("costCat", r.costCat);
    visit("secondBonusBought", r.secondBonusBought);
    visit("thirdBonusUnlocked", r.thirdBonusUnlocked);
    visit("thirdBonusBought", r.thirdBonusBought);
    visit("fourBonusUnlocked", r.fourBonusUnlocked);
    visit("fourBonusBought", r.fourBonusBought);
    visit("fiveBonusUnlocked", r.fiveBonusUnlocked);
    visit("fiveBonusBought", r.fiveBonusBought);
    visit("sixBonusUnlocked", r.sixBonusUnlocked);
    visit("sixBonusBought", r.sixBonusBought);
    visit("sevenBonusUnlocked", r.sevenBonusUnlocked);
    visit("sevenBonusBought", r.sevenBonusBought);
    visit("needTapsFor2Button", r.needTapsFor2Button);
    visit("needTapsFor3Button", r.needTapsFor3Button);
    visit("needTapsFor4Button", r.needTapsFor4Button);
    visit("needTapsFor5Button", r.needTapsFor5Button);
    visit("needTapsFor6Button", r.needTapsFor6Button);
    visit("needTapsFor7Button", r.needTapsFor7Button);
    PURRFLUX_FOR_EACH_ACHIEVEMENT_NUMBER(PURRFLUX_SAVE_ACHIEV)
    visit("date", r.date);
    visit("unlockAllCatCount", r.unlockAllCatCount);
    visit("unlockAllUpgrCount", r.unlockAllUpgrCount);
}
#undef PURRFLUX_SAVE_ACHIEV

// The record as compact JSON, members in declaration order. Every double reads back to
// the same bits; an infinite one is written as the largest double of its sign, as the game
// clamps its amounts. Throws std::domain_error for a NaN, which no reader could restore.
std::string SaveToJson(const SaveToFile& record);

// The outcome of reading a stored text: the record, or why the text was refused.
struct SaveReadResult {
    std::optional<SaveToFile> record;
    std::string error;
};

// Reads a stored text strictly. A member that names no field is ignored and a missing
// member keeps its default; anything else that is not exactly what the record holds
// refuses the whole text: not a JSON object, a member of the wrong type, an int outside
// 32 bits, a fraction where an int belongs, nesting deeper than the record has, a per-cat
// array of neither 0 nor 16 elements, a date of other than five, a negative balance, amount,
// level, upgrade factor or count (no game makes one). Never recurses deeply.
SaveReadResult SaveFromJson(std::string_view text);

// The largest text accepted; a real save is a few kilobytes.
inline constexpr std::size_t kMaxSaveTextBytes = 1 << 20;
