#pragma once
// Helpers shared by the persistence tests: distinct records, text surgery on saved JSON,
// a settable clock and a scratch data directory.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "persistence/SaveToFile.h"
#include "platform/Services.h"

// A value unlike the default, different for each seed.
inline void SetDistinct(bool& v, int) { v = true; }
inline void SetDistinct(int& v, int seed) { v = 1000 + seed * 7; }
inline void SetDistinct(double& v, int seed) { v = 0.1 * (seed + 3) + 1e15; }
inline void SetDistinct(std::vector<int>& v, int seed) {
    v.assign(16, 0);
    for (int i = 0; i < 16; ++i) v[static_cast<size_t>(i)] = seed * 100 + i;
}
inline void SetDistinct(std::vector<double>& v, int seed) {
    v.assign(16, 0.0);
    for (int i = 0; i < 16; ++i) v[static_cast<size_t>(i)] = (seed + 1) * 1.5e10 + i * 0.25;
}
inline void SetDistinct(std::array<int, 5>& v, int seed) {
    v = {2020 + seed % 7, 1 + seed % 12, 1 + seed % 28, seed % 24, seed % 60};
}

// Every field set to a value unlike its default, the whole record depending on `seed`.
inline SaveToFile DistinctRecord(int seed) {
    SaveToFile r;
    int at = 0;
    ForEachSaveField(r, [&](const char*, auto& field) { SetDistinct(field, seed * 97 + at++); });
    r.date = {2026, 3, 1, 9, 0};
    return r;
}

// `text` (a compact JSON object) with member `key` given the raw JSON `value`, which may
// be invalid on purpose; the member is appended when absent.
inline std::string WithMember(const std::string& text, const std::string& key, const std::string& value) {
    const std::string needle = "\"" + key + "\":";
    const size_t at = text.find(needle);
    if (at == std::string::npos) {
        const size_t close = text.rfind('}');
        if (close == std::string::npos) throw std::logic_error("not an object: " + text);
        return text.substr(0, close) + "," + needle + value + "}";
    }
    const size_t start = at + needle.size();
    size_t end = start;
    int depth = 0;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c == '[' || c == '{')
            ++depth;
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
        else if ((c == ',' || c == '}') && depth == 0)
            break;
    }
    return text.substr(0, start) + value + text.substr(end);
}

// `text` without member `key`.
inline std::string WithoutMember(const std::string& text, const std::string& key) {
    const std::string marked = WithMember(text, key, "@@");
    const std::string needle = "\"" + key + "\":@@";
    const size_t at = marked.find(needle);
    std::string out = marked;
    out.erase(at, needle.size());
    // Tidy the comma left behind.
    if (at < out.size() && out[at] == ',')
        out.erase(at, 1);
    else if (at > 0 && out[at - 1] == ',')
        out.erase(at - 1, 1);
    return out;
}

// One of each kind of record the reader refuses, each good but for one member.
inline std::vector<std::pair<const char*, std::string>> BadRecords() {
    const std::string good = SaveToJson(DistinctRecord(5));
    return {
        {"NotJson", good.substr(0, 100)},
        {"WrongType", WithMember(good, "rateUsWasPressedYes", "1")},
        {"Fraction", WithMember(good, "allClicks", "1.5")},
        {"IntOutOfRange", WithMember(good, "allClicks", "3000000000")},
        {"NumberOverflow", WithMember(good, "glbScore", "1e400")},
        {"TooDeep", WithMember(good, "x", std::string(5000, '[') + std::string(5000, ']'))},
        {"ShortCatArray", WithMember(good, "levelCat", "[1,2,3]")},
        {"ShortDate", WithMember(good, "date", "[2026,3,1]")},
        {"NegativeLevel", WithMember(good, "levelCat", "[3,0,-1,0,0,0,0,0,0,0,0,0,0,0,0,0]")},
        {"NegativeBalance", WithMember(good, "glbScore", "-1e308")},
    };
}

class FakeClock : public LocalClock {
public:
    explicit FakeClock(LocalDateTime t = {2026, 3, 1, 10, 0, 0}) : now(t) {}
    LocalDateTime Now() const override { return now; }
    LocalDateTime now;
};

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "purrflux-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }
    // Names of the entries in the directory, sorted.
    std::vector<std::string> Names() const { return NamesIn(path_); }
    static std::vector<std::string> NamesIn(const std::string& directory) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(directory))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};
