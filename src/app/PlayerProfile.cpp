/*
 * Turns a small JSON description of a player into a checked PlayerProfile, or refuses it with an
 * error that names the field at fault. The text is read under a size limit and parsed, unknown
 * keys are turned away, and a checker bound to the parsed document then hands out one typed value
 * at a time. Session times come first, since the session length can only be judged against the
 * gaps between them. Two further functions turn a profile into a line of text and a command-line
 * name into a file path.
 */
#include "app/PlayerProfile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/Excerpt.h"
#include "platform/TextFile.h"

namespace {

using nlohmann::json;

// A player file is a few lines; anything near this is no player file.
constexpr std::size_t kMaxPlayerFileBytes = 64 * 1024;
constexpr int kMinutesADay = 24 * 60;

// Ties the spelling used in a player file to its enum value. A new rule needs a row in the table
// below, and also a change to the error text in LoadPlayerProfile, which spells the accepted name
// by hand.
struct SpendingName {
    const char* name;
    PlayerProfile::Spending rule;
};
constexpr SpendingName kSpendingRules[] = {{"bestOutputPerPF", PlayerProfile::Spending::BestOutputPerPF}};

// Holds the document by reference, so the parsed json must outlive the checker; LoadPlayerProfile
// keeps both as locals, the document declared first.
class PlayerChecker {
public:
    PlayerChecker(const std::string& path, const json& doc)
        : file_(Excerpt(std::filesystem::path(path).filename().string(), 200)), doc_(doc) {}

    // Being [[noreturn]] lets the getters carry on after a failed test as if the value were good:
    // Field can dereference its iterator without an else branch.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw PlayerFileError(file_ + ": " + field + ": " + what);
    }

    const json& Field(const char* name) const {
        const auto it = doc_.find(name);
        if (it == doc_.end()) Fail(name, "missing");
        return *it;
    }

    // The upper bound itself is allowed, the lower one only when aboveLowest is false: 0 is
    // refused for minutesPerSession but accepted for tapsPerSecond.
    double Number(const char* name, double lowest, double highest, bool aboveLowest) const {
        const json& v = Field(name);
        const std::string range = aboveLowest ? "above " + Plain(lowest) + " and at most " + Plain(highest)
                                              : "from " + Plain(lowest) + " to " + Plain(highest);
        if (!v.is_number()) Fail(name, "expected a number " + range);
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < lowest || (aboveLowest && d == lowest) || d > highest)
            Fail(name, "expected a number " + range);
        return d;
    }

    bool Flag(const char* name) const {
        const json& v = Field(name);
        if (!v.is_boolean()) Fail(name, "expected true or false");
        return v.get<bool>();
    }

    // "HH:MM" as minutes after midnight.
    int TimeOfDay(const json& v, const std::string& at) const {
        const std::string bad = "expected a time of day \"HH:MM\" from 00:00 to 23:59";
        if (!v.is_string()) Fail(at, bad);
        const std::string t = v.get<std::string>();
        const auto digit = [&](size_t i) { return t[i] >= '0' && t[i] <= '9'; };
        if (t.size() != 5 || t[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) Fail(at, bad);
        const int hours = (t[0] - '0') * 10 + (t[1] - '0');
        const int minutes = (t[3] - '0') * 10 + (t[4] - '0');
        if (hours > 23 || minutes > 59) Fail(at, bad);
        return hours * 60 + minutes;
    }

private:
    static std::string Plain(double d) {
        std::string s = std::to_string(d);
        // std::to_string writes six decimals, so 10 arrives as "10.000000", loses its zeros to
        // become "10." and then its point. The point stops the erasing before the zero of the 10
        // is reached.
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    std::string file_;
    const json& doc_;
};

}  // namespace

PlayerProfile LoadPlayerProfile(const std::string& path) {
    const std::string file = Excerpt(std::filesystem::path(path).filename().string(), 200);
    LimitedRead read = ReadTextFileLimited(path, kMaxPlayerFileBytes);
    if (!read.text) throw PlayerFileError("player " + Excerpt(path, 300) + ": " + read.error);
    json doc;
    try {
        doc = json::parse(*read.text);
    } catch (const json::exception&) {
        throw PlayerFileError(file + ": not a JSON object");
    }
    if (!doc.is_object()) throw PlayerFileError(file + ": not a JSON object");
    const PlayerChecker check(path, doc);
    static const std::set<std::string> known{"sessions",      "minutesPerSession",  "tapsPerSecond",
                                             "watchesVideos", "claimsAchievements", "buysCatnip",
                                             "spending"};
    for (const auto& [key, value] : doc.items())
        if (!known.count(key)) check.Fail(Excerpt(key, 60), "unknown field");

    PlayerProfile p;
    p.name = std::filesystem::path(path).stem().string();
    const json& sessions = check.Field("sessions");
    if (!sessions.is_array() || sessions.empty() || sessions.size() > 48)
        check.Fail("sessions", "expected a list of 1 to 48 times of day");
    for (size_t i = 0; i < sessions.size(); ++i) {
        const std::string at = "sessions[" + std::to_string(i) + "]";
        const int minute = check.TimeOfDay(sessions[i], at);
        // Strictly rising times also rule out duplicates, and the wrap-around below relies on the
        // first entry being the earliest.
        if (!p.sessionMinutes.empty() && minute <= p.sessionMinutes.back())
            check.Fail(at, "expected a later time than the session before");
        p.sessionMinutes.push_back(minute);
    }
    p.minutesPerSession = check.Number("minutesPerSession", 0.0, kMinutesADay, true);
    // Each session ends before the next one starts, the last one before the next day's first.
    for (size_t i = 0; i < p.sessionMinutes.size(); ++i) {
        // The last session is measured against the first one a day later: with 08:00, 14:00 and
        // 20:00 it starts at 1200 and must end by 480 + 1440 = 1920. A session may end exactly
        // when the next starts, and a lone session may fill the whole 1440 minutes.
        const int next = i + 1 < p.sessionMinutes.size() ? p.sessionMinutes[i + 1] : p.sessionMinutes[0] + kMinutesADay;
        if (p.sessionMinutes[i] + p.minutesPerSession > next)
            check.Fail("minutesPerSession", "a session would run into the next one (sessions[" + std::to_string(i) +
                                                "] lasts past its successor's start)");
    }
    p.tapsPerSecond = check.Number("tapsPerSecond", 0.0, kMostTapsPerSecond, false);
    p.watchesVideos = check.Flag("watchesVideos");
    p.claimsAchievements = check.Flag("claimsAchievements");
    p.buysCatnip = check.Flag("buysCatnip");
    const json& spending = check.Field("spending");
    bool knownRule = false;
    // is_string is asked before get, which throws a json exception on another type; that would
    // escape as something other than PlayerFileError.
    for (const SpendingName& rule : kSpendingRules)
        if (spending.is_string() && spending.get<std::string>() == rule.name) {
            p.spending = rule.rule;
            knownRule = true;
        }
    if (!knownRule) check.Fail("spending", "expected \"bestOutputPerPF\"");
    return p;
}

std::string DescribePlayer(const PlayerProfile& p) {
    auto number = [](double d) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", d);
        return std::string(text);
    };
    const size_t n = p.sessionMinutes.size();
    std::string out = n == 1 ? "1 session a day (" : std::to_string(n) + " sessions a day (";
    for (size_t i = 0; i < n; ++i) {
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d", p.sessionMinutes[i] / 60, p.sessionMinutes[i] % 60);
        out += (i ? ", " : "") + std::string(time);
    }
    out += ") of " + number(p.minutesPerSession) + " min, ";
    out += p.tapsPerSecond > 0 ? number(p.tapsPerSecond) + " taps a second" : "no taps";
    out += p.watchesVideos ? ", videos" : ", no videos";
    out += p.claimsAchievements ? ", achievements" : ", no achievements";
    out += p.buysCatnip ? ", catnip" : ", no catnip";
    return out;
}

// One character outside the plain set, such as a dot or a slash, makes the whole argument a path:
// "committed" is looked up among the players, "committed.json" is returned untouched. An empty
// string also comes back as it is.
std::string PlayerProfilePath(const std::string& nameOrFile, const std::string& contentDirectory) {
    bool plainName = !nameOrFile.empty();
    for (char c : nameOrFile)
        plainName = plainName && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                  c == '-' || c == '_');
    if (!plainName) return nameOrFile;
    return contentDirectory + "/players/" + nameOrFile + ".json";
}
