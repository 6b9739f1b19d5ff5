#pragma once
#include <string>

#include "app/Simulator.h"

// What a pacing simulation found, for a designer: two tables, a chart and a short summary.

// "event,day,session,play_seconds", one row per milestone in the order they happened.
std::string MilestonesCsv(const PacingRecord& record);
// "day,session,clock,play_seconds,balance,income,cats,levels,achievements,catnip", one row
// at the end of each session.
std::string SessionsCsv(const PacingRecord& record);
// An SVG picture: income per second on a log scale above, the share of cats, catnip rows
// and achievements owned below, against days, with every milestone marked and the long
// stretches without one shaded.
std::string PacingChart(const PacingRecord& record);
// A few lines for the terminal: the player, the main milestones, the longest stretch
// without one.
std::string PacingSummary(const PacingRecord& record);

// The longest time without a new milestone from the first milestone up to `untilDay` (the
// stretch after the last one counts up to there).
struct MilestoneGap {
    double from = 0.0, to = 0.0;
    double Days() const { return to - from; }
};
MilestoneGap LongestGap(const PacingRecord& record, double untilDay);
// Milestones of a kind ("cat", "catnip", "achievement") in the record.
int CountMilestones(const PacingRecord& record, const std::string& kind);

// Writes milestones.csv, sessions.csv, pacing.svg and first-session.txt (the first session
// as a script) into `directory`, making it if needed. Throws std::runtime_error naming the
// file that could not be written.
void WritePacingReport(const PacingRecord& record, const std::string& directory);
