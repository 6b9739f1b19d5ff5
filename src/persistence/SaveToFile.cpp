#include "persistence/SaveToFile.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/Excerpt.h"

// Written in declaration order; read through a sorted map, where looking a key up is cheap.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

namespace {

constexpr int kMaxDepth = 2;  // the record object and its arrays

double Writable(double v, const char* key) {
    if (std::isnan(v)) throw std::domain_error(std::string("cannot save ") + key + ": not a number");
    if (std::isinf(v)) return std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

struct Writer {
    Json& out;
    void operator()(const char* key, bool v) { out[key] = v; }
    void operator()(const char* key, int v) { out[key] = v; }
    void operator()(const char* key, double v) { out[key] = Writable(v, key); }
    template <class T, class C>
    void Array(const char* key, const C& values) {
        Json a = Json::array();
        for (const T& v : values) {
            if constexpr (std::is_same_v<T, double>)
                a.push_back(Writable(v, key));
            else
                a.push_back(v);
        }
        out[key] = std::move(a);
    }
    void operator()(const char* key, const std::vector<int>& v) { Array<int>(key, v); }
    void operator()(const char* key, const std::vector<double>& v) { Array<double>(key, v); }
    void operator()(const char* key, const std::array<int, 5>& v) { Array<int>(key, v); }
};

// Deepest nesting of arrays and objects, stopping as soon as it passes `limit`. Brackets
// inside strings do not count. Only a valid JSON text is accepted later, and for those
// this count is exact.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Member conversion; each returns an empty string or the reason for refusing.
std::string Read(const ReadJson& j, bool& out) {
    if (!j.is_boolean()) return std::string("expected true or false, found ") + j.type_name();
    out = j.get<bool>();
    return {};
}

std::string Read(const ReadJson& j, int& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return "integer " + j.dump() + " does not fit 32 bits";
        out = static_cast<int>(v);
        return {};
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return "integer " + j.dump() + " does not fit 32 bits";
        out = static_cast<int>(v);
        return {};
    }
    if (j.is_number_float()) return "expected an integer, found " + j.dump();
    return std::string("expected an integer, found ") + j.type_name();
}

std::string Read(const ReadJson& j, double& out) {
    if (!j.is_number()) return std::string("expected a number, found ") + j.type_name();
    const double v = j.get<double>();
    if (!std::isfinite(v)) return "number out of range";
    out = v;
    return {};
}

template <class T, class Put>
std::string ReadElements(const ReadJson& j, std::size_t count, Put put) {
    for (std::size_t i = 0; i < count; ++i) {
        T v{};
        if (std::string e = Read(j[i], v); !e.empty()) return "element " + std::to_string(i) + ": " + e;
        put(i, v);
    }
    return {};
}

template <class T>
std::string Read(const ReadJson& j, std::vector<T>& out) {
    if (!j.is_array()) return std::string("expected an array, found ") + j.type_name();
    // An empty array is what a record without per-cat data is written as.
    if (j.size() != 0 && j.size() != static_cast<std::size_t>(kSavedCats))
        return "expected " + std::to_string(kSavedCats) + " elements, found " + std::to_string(j.size());
    std::vector<T> values(j.size());
    if (std::string e = ReadElements<T>(j, j.size(), [&](std::size_t i, T v) { values[i] = v; }); !e.empty()) return e;
    out = std::move(values);
    return {};
}

std::string Read(const ReadJson& j, std::array<int, 5>& out) {
    if (!j.is_array()) return std::string("expected an array, found ") + j.type_name();
    if (j.size() != out.size()) return "expected 5 elements, found " + std::to_string(j.size());
    std::array<int, 5> values{};
    if (std::string e = ReadElements<int>(j, values.size(), [&](std::size_t i, int v) { values[i] = v; }); !e.empty())
        return e;
    out = values;
    return {};
}

// Fields that no game makes negative: the balance and the other amounts, the cats' levels
// and upgrade factors, and the counts. A negative one would turn income into a loss or a
// price into a gift; it comes from an edited or damaged record. Not listed, as the game
// itself leaves them at or below 0: the countdowns (each ends with its seconds at -1) and
// the catnip tap counters, which count as none left.
constexpr std::string_view kNeverNegative[] = {"glbScore",          "allClicks", "dpsPerClickMult", "getAllAchiev",
                                               "dpsPerClickMain",   "levelCat",  "firstBonus",      "secondBonus",
                                               "thirdBonus",        "fourBonus", "costCat",         "unlockAllCatCount",
                                               "unlockAllUpgrCount"};

std::string BelowZero(int v) { return v < 0 ? std::to_string(v) + " is below 0" : std::string(); }
std::string BelowZero(double v) { return v < 0.0 ? ReadJson(v).dump() + " is below 0" : std::string(); }
template <class T>
std::string BelowZero(const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (std::string e = BelowZero(values[i]); !e.empty()) return "element " + std::to_string(i) + ": " + e;
    return {};
}
template <class T>
std::string BelowZero(const T&) {
    return {};
}

// Why a field read whole cannot hold what it holds, or empty.
template <class T>
std::string OutOfRange(std::string_view key, const T& field) {
    for (std::string_view listed : kNeverNegative)
        if (listed == key) return BelowZero(field);
    return {};
}

SaveReadResult Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::string SaveToJson(const SaveToFile& record) {
    Json out = Json::object();
    ForEachSaveField(record, Writer{out});
    return out.dump();
}

SaveReadResult SaveFromJson(std::string_view text) {
    if (text.size() > kMaxSaveTextBytes)
        return Refuse("larger than any saved game (" + std::to_string(text.size()) + " bytes)");
    if (NestsDeeperThan(text, kMaxDepth)) return Refuse("nested deeper than a saved game");
    ReadJson doc;
    try {
        doc = ReadJson::parse(text);
    } catch (const ReadJson::exception& e) {
        // A parse error quotes a short excerpt already; a number out of range quotes its
        // whole token, which may be most of the file.
        return Refuse("not JSON: " + Excerpt(JsonErrorLine(e.what()), 160));
    }
    if (!doc.is_object()) return Refuse(std::string("not a JSON object but ") + doc.type_name());

    SaveToFile record;
    std::string error;
    ForEachSaveField(record, [&](const char* key, auto& field) {
        if (!error.empty()) return;
        auto it = doc.find(key);
        if (it == doc.end()) return;
        std::string e = Read(*it, field);
        if (e.empty()) e = OutOfRange(key, field);
        if (!e.empty()) error = std::string(key) + ": " + e;
    });
    if (!error.empty()) return Refuse(std::move(error));
    return {std::move(record), {}};
}
