#pragma once
#include <cmath>

// The loudness of a note `t` seconds after it is struck: rises from 0 to 1 over `attack`,
// holds, and falls back to 0 over the last `release` seconds of `ring`, both along half a
// cosine, so the note starts and ends without a corner in the wave (a click).
inline double NoteEnvelope(double t, double attack, double ring, double release) {
    constexpr double kPi = 3.14159265358979323846;
    double e = 1.0;
    if (t < attack) e = 0.5 - 0.5 * std::cos(kPi * t / attack);
    const double fadeFrom = ring - release;
    if (t > fadeFrom) e *= 0.5 + 0.5 * std::cos(kPi * (t - fadeFrom) / release);
    return e;
}
