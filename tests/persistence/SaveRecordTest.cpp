/*
 * Checks the text form of a saved game by sending records through SaveToJson and SaveFromJson and
 * comparing what comes back. A read gives either a whole record or an error text, so the tests
 * look at record first and print error when it is missing. The good cases cover the exact default
 * text, a round trip for each field, the extremes of numbers, and members that are missing or
 * unknown. The bad cases come from a table of named texts, many made by changing one member of a
 * good record, and each must be refused with a fitting reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "persistence/SaveTestSupport.h"
#include "persistence/SaveToFile.h"

namespace {

// The text a fresh record is written as: every key, in the order saved games rely on.
const char* const kDefaultText =
    R"({"rateUsWasPressedYes":false,"allTutIsCompl":0,"musicIsOff":0,"glbScore":0.0,)"
    R"("cooldownFelineGraceGeneral":0,"cooldownFelineGraceSec":0,"cooldownFelineGraceMin":0,)"
    R"("cooldownFelineGraceHour":0,"cooldownPFPotGeneral":0,"cooldownPFPotSec":0,"cooldownPFPotMin":0,)"
    R"("allClicks":0,"dpsPerClickMult":0,"getAllAchiev":0,"dpsPerClickMain":0.0,"langChangeWas":0,)"
    R"("levelCat":[],"firstBonus":[],"secondBonus":[],"thirdBonus":[],"fourBonus":[],"costCat":[],)"
    R"("secondBonusBought":0,"thirdBonusUnlocked":0,"thirdBonusBought":0,"fourBonusUnlocked":0,)"
    R"("fourBonusBought":0,"fiveBonusUnlocked":0,"fiveBonusBought":0,"sixBonusUnlocked":0,)"
    R"("sixBonusBought":0,"sevenBonusUnlocked":0,"sevenBonusBought":0,"needTapsFor2Button":0,)"
    R"("needTapsFor3Button":0,"needTapsFor4Button":0,"needTapsFor5Button":0,"needTapsFor6Button":0,)"
    R"("needTapsFor7Button":0,"getAchiev1":1,"getAchiev2":1,"getAchiev3":1,"getAchiev4":1,)"
    R"("getAchiev5":1,"getAchiev6":1,"getAchiev7":1,"getAchiev8":1,"getAchiev9":1,"getAchiev10":1,)"
    R"("getAchiev11":1,"getAchiev12":1,"getAchiev13":1,"getAchiev14":1,"getAchiev15":1,)"
    R"("getAchiev16":1,"getAchiev17":1,"getAchiev18":1,"getAchiev19":1,"getAchiev20":1,)"
    R"("getAchiev21":1,"getAchiev22":1,"getAchiev23":1,"getAchiev24":1,"getAchiev25":1,)"
    R"("getAchiev26":1,"getAchiev27":1,"getAchiev28":1,"getAchiev29":1,"getAchiev30":1,)"
    R"("getAchiev31":1,"getAchiev32":1,"getAchiev33":1,"getAchiev34":1,"getAchiev35":1,)"
    R"("getAchiev36":1,"getAchiev37":1,"getAchiev38":1,"getAchiev39":1,"getAchiev40":1,)"
    R"("getAchiev41":1,"getAchiev42":1,"getAchiev43":1,"getAchiev44":1,"getAchiev45":1,)"
    R"("getAchiev46":1,"date":[0,0,0,0,0],"unlockAllCatCount":0,"unlockAllUpgrCount":0})";

// The text comparison is exact, so it also fixes details such as 0.0 for a double and 0 for an
// int. A field that is added, renamed or moved needs kDefaultText changed with it.
TEST(SaveRecord, BothNamesAreOneTypeAndAFreshRecordIsWrittenWithEveryKeyInOrder) {
    // Code may use either name for the record; if they became separate types the build would stop
    // here.
    static_assert(std::is_same_v<Save, SaveToFile>);
    EXPECT_EQ(SaveToJson(Save{}), kDefaultText);
    const SaveReadResult back = SaveFromJson(kDefaultText);
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(*back.record, SaveToFile{});
}

TEST(SaveRecord, EveryFieldSurvivesTheRoundTrip) {
    // Each field in turn gets a value unlike its default; only that field may change.
    int visited = 0;
    const SaveToFile defaults;
    ForEachSaveField(defaults, [&](const char* key, const auto&) {
        SaveToFile r;
        int at = 0;
        // The inner walk counts positions with at and changes the one field whose position equals
        // visited. With visited at 2, at runs through 0, 1 and 2, the third field is changed, and
        // the later ones are passed over.
        ForEachSaveField(r, [&](const char*, auto& field) {
            if (at++ == visited) SetDistinct(field, visited);
        });
        // Were the new value equal to the default, a field lost in the text would read back as
        // that same default and the comparison below would prove nothing.
        ASSERT_NE(r, SaveToFile{}) << key;
        const SaveReadResult back = SaveFromJson(SaveToJson(r));
        ASSERT_TRUE(back.record) << key << ": " << back.error;
        EXPECT_EQ(*back.record, r) << key;
        // A failing ASSERT leaves only the lambda, not the test, so this step is skipped and the
        // count checked below comes out short as well.
        ++visited;
    });
    // A walk that skipped fields, or called the lambda not at all, would pass the checks above;
    // the count catches that.
    EXPECT_EQ(visited, kSaveFieldCount);

    // Changing one field at a time cannot show two fields disturbing each other, so a filled
    // record goes round as a whole too.
    const SaveToFile full = DistinctRecord(7);
    const SaveReadResult back = SaveFromJson(SaveToJson(full));
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(*back.record, full);
}

// The cases need care in printing: 0.19999999999999996 turns into 0.2 with fewer than 17
// significant digits, and 123456789012345678.0 lies beyond 2^53, where the nearest double is
// 123456789012345680.
TEST(SaveRecord, DoublesReadBackToTheSameBits) {
    const double cases[] = {1e19,
                            0.1,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),  // 5e-324
                            -0.0,
                            1234.5,
                            0.19999999999999996,
                            123456789012345678.0};
    for (double v : cases) {
        // A fresh record has an empty costCat, so index 15 exists only because the test starts
        // from a filled one.
        SaveToFile r = DistinctRecord(1);
        r.glbScore = v;
        r.costCat[15] = v;
        const SaveReadResult back = SaveFromJson(SaveToJson(r));
        ASSERT_TRUE(back.record) << v << ": " << back.error;
        // The bytes are compared because == takes -0.0 and 0.0 for equal and would miss a lost
        // sign.
        EXPECT_EQ(std::memcmp(&back.record->glbScore, &v, sizeof v), 0) << v;
        EXPECT_EQ(std::memcmp(&back.record->costCat[15], &v, sizeof v), 0) << v;
    }
}

TEST(SaveRecord, InfinityIsWrittenAsTheLargestDoubleAndNaNIsNotWrittenAtAll) {
    SaveToFile r;
    r.glbScore = std::numeric_limits<double>::infinity();
    // JSON has no way to write infinity, so a balance that has overflowed is saved as the largest
    // finite double and the game can still be loaded.
    const SaveReadResult back = SaveFromJson(SaveToJson(r));
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(back.record->glbScore, std::numeric_limits<double>::max());
    // glbScore is still infinite here, but that alone was written without trouble above, so the
    // exception comes from the NaN.
    r.dpsPerClickMain = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(SaveToJson(r), std::domain_error);
}

TEST(SaveRecord, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The unknown members are an object and an array one level below the root, which is as deep as
    // a text may go; one level more is refused in BadTexts.
    const SaveReadResult r = SaveFromJson(
        R"({"glbScore":5,"getAchiev1":0,"getAchiev44":0,"futureThing":{"x":1},"later":[1,"a"],"levelCat":[]})");
    ASSERT_TRUE(r.record) << r.error;
    EXPECT_EQ(r.record->glbScore, 5.0);
    EXPECT_EQ(r.record->getAchiev1, 0);
    EXPECT_EQ(r.record->getAchiev44, 0);
    EXPECT_EQ(r.record->getAchiev45, 1);  // an older save without the last two achievements
    EXPECT_EQ(r.record->getAchiev46, 1);
    EXPECT_EQ(r.record->date, (std::array<int, 5>{0, 0, 0, 0, 0}));
    // A cat array may be empty, as in a fresh record, or hold 16 elements; lengths of 15 and 17
    // are refused in BadTexts.
    EXPECT_TRUE(r.record->levelCat.empty());
    EXPECT_TRUE(r.record->costCat.empty());
}

// A JSON number without a fraction is an integer to the parser, so a double field has to accept
// that kind too, including values above the signed 64-bit range.
TEST(SaveRecord, AcceptsIntegersForDoublesAndTheExtremesOfInts) {
    const SaveReadResult r = SaveFromJson(
        R"({"glbScore":18446744073709551615,"allClicks":2147483647,"cooldownPFPotSec":-2147483648,"dpsPerClickMain":-0})");
    ASSERT_TRUE(r.record) << r.error;
    // 18446744073709551615 is 2^64 - 1, which no double holds; the text and this literal both
    // round to 2^64, so an exact comparison works.
    EXPECT_EQ(r.record->glbScore, 18446744073709551615.0);
    EXPECT_EQ(r.record->allClicks, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(r.record->cooldownPFPotSec, -2147483647 - 1);
}

// What a real game can write stays a record: nothing yet (zeros), the largest values its
// caps allow, a countdown that just ended (seconds at -1, as the game leaves them) and tap
// counters at or below 0.
TEST(SaveRecord, TheValuesARealGameReachesAreAccepted) {
    const std::string zeros(R"([0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])");
    const std::vector<std::pair<std::string, std::string>> members{
        {"glbScore", "0"},
        {"glbScore", "1e19"},
        {"glbScore", "-0.0"},
        {"levelCat", zeros},
        {"levelCat", "[2147483647,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
        {"fourBonus", zeros},
        {"costCat", "[1e19,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
        {"dpsPerClickMain", "0"},
        {"dpsPerClickMult", "0"},
        {"cooldownFelineGraceSec", "-1"},
        {"cooldownPFPotSec", "-1"},
        {"needTapsFor2Button", "0"},
        {"needTapsFor3Button", "-3"},
    };
    const std::string full = SaveToJson(DistinctRecord(3));
    // Each value goes alone into an otherwise good record, so a refusal can only be due to the
    // member named in the message.
    for (const auto& [key, value] : members) {
        const SaveReadResult r = SaveFromJson(WithMember(full, key, value));
        EXPECT_TRUE(r.record) << key << " " << value << ": " << r.error;
    }
}

// The reader asks for five whole numbers and does not check them against the calendar: 30 February
// at 25:61 comes back unchanged. Code that uses the date must cope with such values itself.
TEST(SaveRecord, ADateThatIsNoCalendarDateIsStillARecord) {
    const SaveReadResult r = SaveFromJson(R"({"date":[2026,2,30,25,61]})");
    ASSERT_TRUE(r.record) << r.error;
    EXPECT_EQ(r.record->date, (std::array<int, 5>{2026, 2, 30, 25, 61}));
}

// One refused text. The reason is matched as a part of the error, so an entry can ask for a full
// message or for no more than the name of the member at fault.
struct BadText {
    const char* name;
    std::string text;
    const char* reason;  // part of the reason given
};

// The reason shows which check stops a text. 1e400 is too large for the parser and counts as no
// JSON, while 3000000000 parses and then fails the 32-bit check of its field. Nesting ends at two
// levels: the root and an array in it pass, but [[1],...] inside levelCat makes three. The 200000
// open brackets are reported as nested, not as unfinished JSON, so the depth verdict comes first.
// TooLarge is over the limit by the 10 bytes around its padding.
std::vector<BadText> BadTexts() {
    const std::string full = SaveToJson(DistinctRecord(3));
    // Sets one member of the good record to the given raw JSON, so that the rest of the text gives
    // no other cause for refusal.
    const auto with = [&](const std::string& key, const std::string& json) { return WithMember(full, key, json); };
    return {
        {"Empty", "", "not JSON"},
        {"Truncated", full.substr(0, full.size() / 2), "not JSON"},
        {"Garbage", "\x01\x02 hello", "not JSON"},
        {"TrailingText", full + "x", "not JSON"},
        {"NotAnObject", "[1,2,3]", "not a JSON object"},
        {"Number", "42", "not a JSON object"},
        {"BoolGivenNumber", with("rateUsWasPressedYes", "1"), "rateUsWasPressedYes"},
        {"IntGivenBool", with("allClicks", "true"), "allClicks"},
        {"IntGivenFraction", with("levelCat", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1.5]"), "element 15"},
        {"IntGivenString", with("musicIsOff", "\"1\""), "musicIsOff"},
        {"IntGivenNull", with("getAchiev7", "null"), "getAchiev7"},
        {"IntAbove32Bits", with("allClicks", "3000000000"), "does not fit 32 bits"},
        {"IntBelow32Bits", with("allClicks", "-2147483649"), "does not fit 32 bits"},
        {"DoubleGivenString", with("glbScore", "\"1e3\""), "glbScore"},
        {"DoubleOverflow", with("glbScore", "1e400"), "not JSON"},
        {"DoubleElementOverflow", with("costCat", "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,-1e999]"), "not JSON"},
        {"NonFiniteLiteral", with("glbScore", "NaN"), "not JSON"},
        // Values no game reaches: a negative balance, amount, level, upgrade factor or count.
        {"NegativeBalance", with("glbScore", "-1e308"), "glbScore: -1e+308 is below 0"},
        {"NegativeTapAmount", with("dpsPerClickMain", "-4000"), "dpsPerClickMain: -4000.0 is below 0"},
        {"NegativePrice", with("costCat", "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,-0.5,1]"),
         "costCat: element 14: -0.5 is below 0"},
        {"NegativeLevel", with("levelCat", "[0,0,0,-1,0,0,0,0,0,0,0,0,0,0,0,0]"), "levelCat: element 3: -1 is below 0"},
        {"NegativeUpgrade", with("secondBonus", "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,-10]"), "secondBonus: element 15"},
        {"NegativeTaps", with("allClicks", "-1"), "allClicks: -1 is below 0"},
        {"NegativeTapBonus", with("dpsPerClickMult", "-1"), "dpsPerClickMult: -1 is below 0"},
        {"NegativeClaims", with("getAllAchiev", "-46"), "getAllAchiev"},
        {"NegativeCatCount", with("unlockAllCatCount", "-2"), "unlockAllCatCount"},
        {"NegativeUpgradeCount", with("unlockAllUpgrCount", "-2147483648"), "unlockAllUpgrCount"},
        {"ArrayGivenNumber", with("levelCat", "3"), "levelCat"},
        {"CatArrayTooShort", with("fourBonus", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"), "expected 16"},
        {"CatArrayTooLong", with("costCat", "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]"), "expected 16"},
        {"DateTooShort", with("date", "[2026,3,1,10]"), "date"},
        {"DateGivenFractions", with("date", "[2026,3,1,10,0.5]"), "date"},
        {"NestedTooDeep", with("levelCat", "[[1],2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]"), "nested"},
        {"UnknownMemberTooDeep", with("extra", "{\"a\":{\"b\":1}}"), "nested"},
        {"VeryDeep", std::string(200000, '['), "nested"},
        {"VeryDeepObjects", "{\"a\":" + std::string(100000, '{'), "nested"},
        {"TooLarge", "{\"pad\":\"" + std::string(kMaxSaveTextBytes, 'x') + "\"}", "larger"},
    };
}

// A single bad member costs the whole record; there is no half-filled result, so a caller need
// only test record before using it.
TEST(SaveRecord, RefusesEveryKindOfBadTextAsAWholeWithAReason) {
    for (const BadText& bad : BadTexts()) {
        const SaveReadResult r = SaveFromJson(bad.text);
        EXPECT_FALSE(r.record) << bad.name;
        EXPECT_NE(r.error.find(bad.reason), std::string::npos) << bad.name << ": " << r.error;
    }
}

TEST(SaveRecord, TheReasonForATextThatIsNoJsonIsOneShortPrintableLine) {
    // The parser quotes what it had read; a long string or bytes that are no text must not
    // reach the player's terminal whole.
    const std::string longLine = "{\"glbScore\":5,\"note\":\"" + std::string(5000, 'x') + "\n}";
    // Holds a terminal colour sequence and two bytes that are not valid UTF-8, neither of which
    // may show up in the reason.
    const std::string rawBytes = "{\"note\":\"\x1b[31m\xff\xfe" + std::string(300, 'y');
    // Together the pieces start with a valid true, and the thousands of letters after it break the
    // text.
    const std::string longWord = "{\"glbScore\":tru" + std::string(3000, 'e') + "}";
    // This number is well formed but too large for a double, so the parser gives a different kind
    // of message, without a line number and with the digits quoted.
    const std::string longNumber = "{\"glbScore\":1" + std::string(5000, '0') + "}";  // out of range
    const std::pair<std::string, const char*> cases[] = {{longLine, "not JSON: parse error at line "},
                                                         {rawBytes, "not JSON: parse error at line "},
                                                         {longWord, "not JSON: parse error at line "},
                                                         {longNumber, "not JSON: number overflow parsing '1000"}};
    for (const auto& [text, start] : cases) {
        const SaveReadResult r = SaveFromJson(text);
        ASSERT_FALSE(r.record);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(r.error.rfind(start, 0), 0u) << r.error.substr(0, 300);
        EXPECT_LT(r.error.size(), 250u) << r.error.substr(0, 300);
        // Allows only printable ASCII, which rules out line breaks and escape bytes. Bytes from
        // 0x80 up fail whether char is signed or not: they are either negative or above 0x7e.
        EXPECT_TRUE(std::all_of(r.error.begin(), r.error.end(), [](char c) { return c >= 0x20 && c <= 0x7e; }))
            << r.error;
    }
}

// The six opening brackets would pass the limit of two levels if they were counted. The escaped
// quote does not end the string, so the closing brackets after it must be passed over as well.
TEST(SaveRecord, BracketsInsideStringsDoNotCountAsNesting) {
    const SaveReadResult r = SaveFromJson(R"({"note":"[[[{{{\"]]]","glbScore":2})");
    ASSERT_TRUE(r.record) << r.error;
    EXPECT_EQ(r.record->glbScore, 2.0);
}

}  // namespace
