#include "core/CatCatalog.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"
#include "platform/TextFile.h"

// The curve of content/cats.json (and the catnip tap counts of content/catnip.json), tuned
// with the pacing simulator (purrflux --simulate 30, README "Balance") so a committed player
// finds something new at least every day and a quarter for a month, and a casual one every
// two days:
//  - A tap pays 1 at first, so the first cat costs 20 and pays 1/s; each next cat costs 7 to
//    12x the one before and yields about 4.3x, so a new cat takes longer to pay for itself:
//    3 to 6 cats in the first five minutes, the sixteenth on day 13 or 14.
//  - A level goal with nothing of its own to pay (level 100 of the first eight cats, 95, 85
//    and 75 of cats 10 to 12) comes when that level costs what the player's other purchases
//    cost by then, so costMultipler sets its day: 1.17 for the first cats down to 1.127 for
//    cats 9 to 12 puts their goals about one a day from day 14 to day 29. Cats 13 to 15
//    (about 1.1) reach theirs with their upgrades; Aurora (1.085) levels up cheaply.
//  - No upgrade costs more than about a day of the committed player's income when it is
//    bought (the third ones of cats 7 to 10 one or two of the casual player's days), so
//    nobody saves for one over days while nothing else happens. Aurora's third unlocks at
//    level 65, which the committed player reaches on day 30: the month's last achievement.
//    The balance stays far below the 1e19 cap.
//  - The catnip rows need 250, 1,000, 2,500, 5,000, 28,000 and 68,500 taps: at five taps a
//    second rows 2 to 5 in the first three days, row 6 on day 8 and row 7 on day 18, each in
//    a stretch nothing else fills. A row whose taps are done long before its price is in
//    reach makes the player save for it for days, so row 6 waits until day 8's income.
//  - The bands are narrow: a few per cent on one price can move a goal by a session, so the
//    pacing test (tests/app/PacingTest.cpp) runs with every change.

namespace {

using nlohmann::json;

class Checker {
public:
    explicit Checker(std::string path) : path_(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw ContentError(path_ + ": " + where + ": " + what);
    }

    const json& Field(const json& cat, const std::string& where, const char* name) const {
        auto it = cat.find(name);
        if (it == cat.end()) Fail(where + "." + name, "missing");
        return *it;
    }

    double Amount(const json& cat, const std::string& where, const char* name) const {
        const json& v = Field(cat, where, name);
        const std::string at = where + "." + name;
        if (!v.is_number()) Fail(at, "expected a positive number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || d <= 0.0) Fail(at, "expected a positive number");
        // Nothing above the balance ceiling could ever be paid.
        if (d > 1e19) Fail(at, "must be at most 1e19, the balance ceiling");
        return d;
    }

    double Multiplier(const json& cat, const std::string& where, const char* name) const {
        const json& v = Field(cat, where, name);
        const std::string at = where + "." + name;
        if (!v.is_number()) Fail(at, "expected a number above 1");
        const double d = v.get<double>();
        if (!std::isfinite(d) || d <= 1.0) Fail(at, "expected a number above 1");
        return d;
    }

    int Level(const json& cat, const std::string& where, const char* name) const {
        const json& v = Field(cat, where, name);
        const std::string at = where + "." + name;
        if (!v.is_number_integer()) Fail(at, "expected a whole level of 0 or more");
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) Fail(at, "level too large");
            return static_cast<int>(v.get<std::uint64_t>());
        }
        const std::int64_t n = v.get<std::int64_t>();
        if (n < 0) Fail(at, "expected a whole level of 0 or more");
        if (n > INT_MAX) Fail(at, "level too large");
        return static_cast<int>(n);
    }

    float Speed(const json& cat, const std::string& where, const char* name) const {
        const json& v = Field(cat, where, name);
        const std::string at = where + "." + name;
        if (!v.is_number()) Fail(at, "expected a positive speed");
        const double d = v.get<double>();
        if (!std::isfinite(d) || d <= 0.0 || d > FLT_MAX) Fail(at, "expected a positive speed");
        return static_cast<float>(d);
    }

    std::string Text(const json& cat, const std::string& where, const char* name) const {
        const json& v = Field(cat, where, name);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(where + "." + name, "expected a non-empty text");
        return v.get<std::string>();
    }

    // A picture is a plain file name below content/pictures: it must not reach elsewhere.
    std::string Picture(const json& cat, const std::string& where, const char* name) const {
        std::string file = Text(cat, where, name);
        const std::string at = where + "." + name;
        if (file.find_first_of("/\\") != std::string::npos || file.front() == '.')
            Fail(at, "expected a plain file name in content/pictures");
        if (file.size() < 5 || file.compare(file.size() - 4, 4, ".svg") != 0) Fail(at, "expected an .svg picture");
        return file;
    }

private:
    std::string path_;
};

const std::set<std::string>& KnownFields() {
    // clang-format off
    static const std::set<std::string> names{
        "id",           "dpsCat",         "costCat",        "costMultipler",
        "firstBonusCost", "secondBonusCost", "thirdBonusCost", "fourBonusCost",
        "thirdBonusNeed", "fourBonusNeed",  "speedWalkerCat", "sprite",
        "spritePortrait", "CatWalkPic",     "secretPicture"};
    // clang-format on
    return names;
}

}  // namespace

CatCatalog LoadCatCatalog(const std::string& path) {
    const json doc = ParseJsonFile(path);  // missing file, bad JSON (with its line)
    const Checker check(path);
    if (!doc.is_object() || !doc.contains("cats"))
        check.Fail("cats", "missing (expected an object with a \"cats\" array)");
    const json& list = doc["cats"];
    if (!list.is_array() || list.size() != 16)
        check.Fail("cats", "expected an array of exactly 16 cats" +
                               (list.is_array() ? ", found " + std::to_string(list.size()) : std::string()));

    CatCatalog cats;
    std::set<std::string> ids;
    for (size_t i = 0; i < 16; ++i) {
        const json& c = list[i];
        const std::string where = "cats[" + std::to_string(i) + "]";
        if (!c.is_object()) check.Fail(where, "expected an object");
        for (const auto& [key, value] : c.items())
            if (!KnownFields().count(key)) check.Fail(where + "." + key, "unknown field");

        CatEntry& s = cats[i];
        s.id = check.Text(c, where, "id");
        if (!ids.insert(s.id).second) check.Fail(where + ".id", "\"" + s.id + "\" is used twice");
        s.dpsCat = check.Amount(c, where, "dpsCat");
        s.costCat = check.Amount(c, where, "costCat");
        s.costMultipler = check.Multiplier(c, where, "costMultipler");
        s.firstBonusCost = check.Amount(c, where, "firstBonusCost");
        s.secondBonusCost = check.Amount(c, where, "secondBonusCost");
        s.thirdBonusCost = check.Amount(c, where, "thirdBonusCost");
        s.fourBonusCost = check.Amount(c, where, "fourBonusCost");
        s.thirdBonusNeed = check.Level(c, where, "thirdBonusNeed");
        s.fourBonusNeed = check.Level(c, where, "fourBonusNeed");
        s.speedWalkerCat = check.Speed(c, where, "speedWalkerCat");
        s.sprite = check.Picture(c, where, "sprite");
        s.spritePortrait = check.Picture(c, where, "spritePortrait");
        s.CatWalkPic = check.Picture(c, where, "CatWalkPic");
        s.secretPicture = check.Picture(c, where, "secretPicture");
    }
    return cats;
}
