#include "core/CatCatalog.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"
#include "platform/TextFile.h"

// The curve of content/cats.json, so the numbers can be tuned with the reasons at hand:
//  - A tap pays 1 at first, so the first cat costs 20 (about twenty taps) and pays 1/s.
//  - Each next cat costs about 11x the previous one and yields about 7x, so every new cat
//    takes a little longer to pay for itself (20 s for the first, ~5 h for the last) and the
//    older cats stay worth levelling.
//  - costMultipler falls from 1.13 for the cheap cats to 1.07 for the last ones: level 100
//    of the early cats is a mid-game goal, and the late cats can still be levelled well
//    before their prices meet the 1e19 ceiling.
//  - Bonus prices are about 40x, 1,000x, 100,000x and 10,000,000x the first price, capped
//    at 1e18, 3e18, 6e18 and 9e18 so that every bonus can be bought under the balance cap.
//    Bonus 3 unlocks at level 40-50 and the secret picture at 75-100, lower for late cats.
//  - The catnip tap rows (5e4 .. 5e13) fall just after noodle, pumpkin, clover, saffron,
//    shadow and pixel are affordable, when their new tap amount is some 10-60 % of the income.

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
