/*
 * Turns the tuning file into six tap counts, index 0 holding row2 and index 5 row7. Checks run
 * from the outer object inwards and the first failure throws, so a caller never receives a partly
 * filled array.
 */
#include "scene/CatnipStart.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"
#include "platform/TextFile.h"

CatnipTapsNeeded LoadCatnipTapsNeeded(const std::string& path) {
    const nlohmann::json doc = ParseJsonFile(path);  // missing file, bad JSON (with its line)
    // Never returns, so the code after each check may rely on it, such as dereferencing `it`
    // below.
    auto fail = [&](const std::string& where, const std::string& what) {
        throw ContentError(path + ": " + where + ": " + what);
    };
    // The order matters: operator[] on a const document requires the key to exist.
    if (!doc.is_object() || !doc.contains("tapsNeeded") || !doc["tapsNeeded"].is_object())
        fail("tapsNeeded", "missing (expected an object of rows \"row2\" to \"row7\")");
    for (const auto& [key, value] : doc.items())
        if (key != "tapsNeeded") fail(key, "unknown field");
    const nlohmann::json& rows = doc["tapsNeeded"];
    CatnipTapsNeeded taps{};
    // Runs before the search for missing rows, so "row8" typed for "row7" is reported by its own
    // name.
    for (const auto& [key, value] : rows.items()) {
        bool known = false;
        for (size_t i = 0; i < taps.size(); ++i) known = known || key == "row" + std::to_string(i + 2);
        if (!known) fail("tapsNeeded." + key, "unknown row (rows are \"row2\" to \"row7\")");
    }
    for (size_t i = 0; i < taps.size(); ++i) {
        const std::string row = "row" + std::to_string(i + 2);
        const std::string where = "tapsNeeded." + row;
        const auto it = rows.find(row);
        if (it == rows.end()) fail(where, "missing");
        const std::string expected = "expected a whole number of taps from 1 to " + std::to_string(INT_MAX);
        // A value written 250.0 is a float and fails here.
        if (!it->is_number_integer()) fail(where, expected);
        if (it->is_number_unsigned() ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                     : it->get<std::int64_t>() < 1)
            fail(where, expected);
        taps[i] = static_cast<int>(it->get<std::int64_t>());
    }
    return taps;
}
