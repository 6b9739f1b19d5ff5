#pragma once
#include <string>

// The countdowns' time labels: each number at least two characters, padded with "0"; a
// negative value keeps its sign (-1 gives "-1").
inline std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    if (s.size() < 2) s.insert(0, 1, '0');
    return s;
}

// The boost: hour, minute and second, "01:59:59".
inline std::string BoostTimeLabel(int hour, int minute, int second) {
    return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

// The pot's cooldown: minute and second, "06:59".
inline std::string PotTimeLabel(int minute, int second) { return TwoDigits(minute) + ":" + TwoDigits(second); }
