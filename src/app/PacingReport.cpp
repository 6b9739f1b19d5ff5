/*
 * Turns a finished PacingRecord into two CSV tables, an SVG chart, a short text summary and a
 * script of the first session. PacingChart stacks its panels through one ChartFrame, so a given
 * day lies at the same x in all of them. A milestone's kind is the first word of its event, and
 * that word drives the counts, colours and series. Milestones must be in order of day, because the
 * gap search and the strip compare neighbours and stop at the first one past the end.
 * WritePacingReport writes the files; the summary is only returned as text.
 */
#include "app/PacingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/TextFile.h"

namespace {

// The totals that SharePlot divides by. kAchievements also decides when the last achievement
// counts as completing the set, and PacingSummary spells the same 45 out in its text, so change
// both together.
constexpr int kCats = 16, kCatnipRows = 6, kAchievements = 45;
// Longer than this without anything new, a stretch is shaded on the chart.
constexpr double kLongStretchDays = 1.5;

// The format must hold exactly one floating-point conversion, since one double is passed. snprintf
// cuts the result at 63 characters rather than overrunning the buffer.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "cat 16" gives "cat". Without a space find returns npos and substr keeps the whole text, so
// "cap" stays "cap". Comparing whole words keeps "cat" apart from "catnip", which a prefix test
// would mix up.
std::string Kind(const std::string& event) { return event.substr(0, event.find(' ')); }

// The colour of each kind of milestone, used by its line and its marks.
const char* KindColour(const std::string& kind) {
    if (kind == "cat") return "#D9731A";
    if (kind == "catnip") return "#2E8B3E";
    if (kind == "achievement") return "#2F67B8";
    return "#C62828";  // the cap
}

// Escapes what would break the text of an SVG element. Quotes are left as they are, so the result
// is meant for element text and not for attribute values. A single pass over the input means the
// "&" of an entity just added is not escaped again.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// Where things go on the chart, in pixels.
struct ChartFrame {
    static constexpr double kWidth = 960, kHeight = 620;
    static constexpr double kLeft = 78, kRight = 786;  // the plots; labels to the right
    // SVG's y grows downward, so each Top is a smaller number than its Bottom.
    static constexpr double kIncomeTop = 78, kIncomeBottom = 300;
    static constexpr double kStripTop = 318, kStripBottom = 344;
    static constexpr double kShareTop = 372, kShareBottom = 556;
    // lastDay must be greater than firstDay, because X divides by their difference.
    double firstDay, lastDay;

    // Maps firstDay to kLeft and lastDay to kRight without clamping. With days 1 to 31, day 16
    // falls at 78 + 15/30 * 708 = 432.
    double X(double day) const { return kLeft + (day - firstDay) / (lastDay - firstDay) * (kRight - kLeft); }
};

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
    return "<line x1=\"" + Format("%.1f", x1) + "\" y1=\"" + Format("%.1f", y1) + "\" x2=\"" + Format("%.1f", x2) +
           "\" y2=\"" + Format("%.1f", y2) + "\" " + style + "/>\n";
}

// The text goes in as it is, which lets IncomePlot pass a tspan as a label. Text from the record
// that may hold markup characters has to go through Escape first.
std::string Text(double x, double y, const std::string& text, const std::string& style) {
    return "<text x=\"" + Format("%.1f", x) + "\" y=\"" + Format("%.1f", y) + "\" " + style + ">" + text + "</text>\n";
}

// Income per second against days, on a log scale of whole decades.
std::string IncomePlot(const PacingRecord& r, const ChartFrame& f) {
    // Sessions without income are left out of the range, since zero has no logarithm.
    double lowest = 1e300, highest = 0;
    for (const SessionSummary& s : r.sessions)
        if (s.income > 0) {
            lowest = std::min(lowest, s.income);
            highest = std::max(highest, s.income);
        }
    // With no income in the whole record the axis still needs a range: 1 for both ends leads to
    // decades 0 to 1.
    if (highest <= 0) lowest = highest = 1;
    // The range widens to whole decades: incomes from 3 to 45000 give low 0 and high 5, and an
    // income of 1000 is then drawn at 300 - 3/5 * 222 = 166.8. high is kept at least one above low
    // so that y does not divide by zero when all incomes lie in one decade.
    const int low = std::max(0, static_cast<int>(std::floor(std::log10(lowest))));
    const int high = std::max(low + 1, static_cast<int>(std::ceil(std::log10(highest))));
    auto y = [&](double income) {
        const double t = (std::log10(income) - low) / (high - low);
        return ChartFrame::kIncomeBottom - t * (ChartFrame::kIncomeBottom - ChartFrame::kIncomeTop);
    };
    std::string out;
    // Thins the grid lines as the range grows: every decade up to 6, every second one up to 12,
    // every third beyond that. A range of 0 to 19 gets lines at 0, 3, 6 and so on to 18.
    const int step = high - low > 12 ? 3 : high - low > 6 ? 2 : 1;
    for (int d = low; d <= high; d += step) {
        out += Line(ChartFrame::kLeft, y(std::pow(10.0, d)), ChartFrame::kRight, y(std::pow(10.0, d)),
                    "stroke=\"#E4E0DA\" stroke-width=\"1\"");
        const std::string label = d == 0   ? "1"
                                  : d == 1 ? "10"
                                           : "10<tspan dy=\"-7\" font-size=\"11\">" + std::to_string(d) + "</tspan>";
        out += Text(ChartFrame::kLeft - 8, y(std::pow(10.0, d)) + 5, label, "text-anchor=\"end\" class=\"axis\"");
    }
    out += Text(ChartFrame::kLeft, ChartFrame::kIncomeTop - 8, "income, PF a second (log scale, at each session's end)",
                "class=\"panel\"");
    std::string points;
    // A session without income adds no point, so the line runs straight between its neighbours.
    for (const SessionSummary& s : r.sessions)
        if (s.income > 0) points += Format("%.1f", f.X(s.day)) + "," + Format("%.1f", y(s.income)) + " ";
    out += "<polyline points=\"" + points +
           "\" fill=\"none\" stroke=\"#6B4A2B\" stroke-width=\"2.2\" stroke-linejoin=\"round\"/>\n";
    // Tested again because y cannot place an income of zero.
    if (!r.sessions.empty() && r.sessions.back().income > 0)
        out += Text(ChartFrame::kRight + 8, y(r.sessions.back().income) + 5,
                    Format("%.2g", r.sessions.back().income) + " PF/s", "class=\"end\" fill=\"#6B4A2B\"");
    return out;
}

// The share of cats, catnip rows and achievements owned, as steps at each milestone.
std::string SharePlot(const PacingRecord& r, const ChartFrame& f) {
    // A share of 0 lies at 556, one half at 464 and 1 at 372.
    auto y = [](double share) {
        return ChartFrame::kShareBottom - share * (ChartFrame::kShareBottom - ChartFrame::kShareTop);
    };
    std::string out;
    for (double share : {0.0, 0.5, 1.0}) {
        out += Line(ChartFrame::kLeft, y(share), ChartFrame::kRight, y(share), "stroke=\"#E4E0DA\" stroke-width=\"1\"");
        out += Text(ChartFrame::kLeft - 8, y(share) + 5, Format("%.0f", share * 100) + " %",
                    "text-anchor=\"end\" class=\"axis\"");
    }
    out += Text(ChartFrame::kLeft, ChartFrame::kShareTop - 12, "owned, of all there is", "class=\"panel\"");
    struct Series {
        const char* kind;
        const char* label;
        int total;
    };
    const Series series[] = {
        {"cat", "cats", kCats}, {"catnip", "catnip rows", kCatnipRows}, {"achievement", "achievements", kAchievements}};
    struct EndLabel {
        double y;
        std::string text;
        const char* colour;
    };
    std::vector<EndLabel> ends;
    // Each series starts at zero on the first day and ends with a level run to the right edge, so
    // the lines span the plot even when nothing is owned.
    for (const Series& s : series) {
        int count = 0;
        std::string points = Format("%.1f", f.X(f.firstDay)) + "," + Format("%.1f", y(0)) + " ";
        for (const Milestone& m : r.milestones) {
            if (Kind(m.event) != s.kind) continue;
            // Two points at the same x, one at the old height and one at the new, draw the upright
            // part of the step. For the third cat the line goes from 2/16 (y 533) to 3/16 (y
            // 521.5).
            const double before = y(static_cast<double>(count) / s.total);
            ++count;
            const double after = y(static_cast<double>(count) / s.total);
            points += Format("%.1f", f.X(m.day)) + "," + Format("%.1f", before) + " ";
            points += Format("%.1f", f.X(m.day)) + "," + Format("%.1f", after) + " ";
        }
        const double last = y(static_cast<double>(count) / s.total);
        points += Format("%.1f", f.X(f.lastDay)) + "," + Format("%.1f", last);
        out += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + KindColour(s.kind) +
               "\" stroke-width=\"2.4\" stroke-linejoin=\"round\"/>\n";
        ends.push_back({last, std::string(s.label) + " " + std::to_string(count) + "/" + std::to_string(s.total),
                        KindColour(s.kind)});
    }
    // The labels at the lines' ends, apart enough to read when the lines meet.
    std::sort(ends.begin(), ends.end(), [](const EndLabel& a, const EndLabel& b) { return a.y < b.y; });
    // Each label is pushed down until it is 17 pixels below the one before, so the list must
    // already be sorted from top to bottom. Heights 372, 372 and 380 become 372, 389 and 406; the
    // lines themselves do not move.
    for (size_t i = 1; i < ends.size(); ++i) ends[i].y = std::max(ends[i].y, ends[i - 1].y + 17);
    for (const EndLabel& e : ends)
        out += Text(ChartFrame::kRight + 8, e.y + 5, e.text, std::string("class=\"end\" fill=\"") + e.colour + "\"");
    return out;
}

// A mark for every milestone on a strip between the plots; stretches of more than
// kLongStretchDays without one are shaded red, and the longest stretch is shaded and labelled
// whatever its length, so the chart tells at a glance how long the player waits at most. The
// last cat, catnip row and achievement and the cap get a flag through the plots.
std::string MilestoneStrip(const PacingRecord& r, const ChartFrame& f) {
    std::string out;
    // The same end day as the last shade call below, so the wait found here is one of the
    // stretches that get shaded.
    const MilestoneGap longest = LongestGap(r, f.lastDay);
    auto shade = [&](double from, double to) {
        const bool tooLong = to - from > kLongStretchDays;
        // Exact comparison of doubles works here because LongestGap walks the same milestones with
        // the same limit and hands their days back unchanged. Rounding or converting days on one
        // side only would lose the label.
        const bool isLongest = from == longest.from && to == longest.to;
        if (!tooLong && !isLongest) return;
        out += "<rect x=\"" + Format("%.1f", f.X(from)) + "\" y=\"" + Format("%.1f", ChartFrame::kStripTop) +
               "\" width=\"" + Format("%.1f", f.X(to) - f.X(from)) + "\" height=\"" +
               Format("%.1f", ChartFrame::kStripBottom - ChartFrame::kStripTop) + "\" fill=\"" +
               (tooLong ? "#F7D4CE" : "#ECE5DA") + "\"/>\n";
        const std::string length = Format("%.2f d", to - from);
        const std::string style = std::string("text-anchor=\"middle\" class=\"") + (tooLong ? "gap" : "axis") + "\"";
        // The length inside the stretch where it fits between the marks; the longest says so
        // above the strip, with its length when that did not fit.
        const bool fits = f.X(to) - f.X(from) > 7.0 * static_cast<double>(length.size()) + 6.0;
        // For example, "2.10 d" has 6 characters and needs more than 48 pixels. On a 30-day chart
        // a day is 23.6 pixels wide, so 2.1 days (49.6 pixels) hold their length, while 2 days
        // (47.2 pixels) do not.
        if (fits) out += Text((f.X(from) + f.X(to)) / 2, ChartFrame::kStripBottom - 8, length, style);
        if (isLongest)
            out += Text((f.X(from) + f.X(to)) / 2, ChartFrame::kStripTop - 4,
                        "longest wait" + (fits ? std::string() : ": " + length), style);
    };
    // -1 stands for no milestone yet, so the time before the first milestone is not shaded as a
    // wait.
    double previous = -1;
    for (const Milestone& m : r.milestones) {
        if (m.day > f.lastDay) break;
        if (previous >= 0) shade(previous, m.day);
        previous = m.day;
    }
    // The time from the last milestone to the end of the chart counts as a wait too.
    if (previous >= 0) shade(previous, f.lastDay);
    // Drawn after the shading because SVG paints in document order, and the marks would otherwise
    // be covered.
    for (const Milestone& m : r.milestones)
        out += Line(f.X(m.day), ChartFrame::kStripTop + 2, f.X(m.day), ChartFrame::kStripBottom - 2,
                    std::string("stroke=\"") + KindColour(Kind(m.event)) + "\" stroke-width=\"1.6\"");
    out += Text(ChartFrame::kLeft - 8, ChartFrame::kStripBottom - 8, "new", "text-anchor=\"end\" class=\"axis\"");

    struct Flag {
        std::string event, label;
    };
    // The event is looked up as a full event text, except "achievement", which is a kind and is
    // handled separately in the loop.
    const Flag flags[] = {{"catnip 7", "catnip 7"},
                          {"cat 16", "cat 16"},
                          {"achievement", "all achievements"},
                          {"cap", "balance at 1e19"}};
    int row = 0;
    for (const Flag& flag : flags) {
        const Milestone* m = nullptr;
        if (flag.event == "achievement") {
            // The flag appears only once every achievement is claimed. The loop has no break, so m
            // ends on the last one in the record.
            if (CountMilestones(r, "achievement") == kAchievements)
                for (const Milestone& x : r.milestones)
                    if (Kind(x.event) == "achievement") m = &x;
        } else {
            m = FindMilestone(r, flag.event);
        }
        if (!m) continue;
        const double x = f.X(m->day);
        const char* colour = KindColour(Kind(m->event));
        out += Line(x, ChartFrame::kIncomeTop, x, ChartFrame::kShareBottom,
                    std::string("stroke=\"") + colour + "\" stroke-width=\"1\" stroke-dasharray=\"4 3\"");
        // Flags on nearby days would print over each other, so the labels cycle through four
        // heights: 546, 528, 510 and 492. row advances only for flags that are drawn.
        const double labelY = ChartFrame::kShareBottom - 10 - 18 * (row++ % 4);
        // In the right half the label goes to the left of its line, which keeps it clear of the
        // series labels beyond kRight.
        const bool leftOfLine = x > (ChartFrame::kLeft + ChartFrame::kRight) / 2;
        out += Text(leftOfLine ? x - 5 : x + 5, labelY, flag.label + ", day " + Format("%.1f", m->day),
                    std::string("class=\"flag\" fill=\"") + colour + "\" text-anchor=\"" +
                        (leftOfLine ? "end" : "start") + "\"");
    }
    return out;
}

std::string DayAxis(const ChartFrame& f) {
    std::string out;
    // Ticks stand on whole days only, so a fractional first day is rounded up and a fractional
    // last day down. Day 1 and the multiples of 5 get a number and a longer tick.
    for (int d = static_cast<int>(std::ceil(f.firstDay)); d <= static_cast<int>(f.lastDay); ++d) {
        const bool labelled = d == 1 || d % 5 == 0;
        out += Line(f.X(d), ChartFrame::kShareBottom, f.X(d), ChartFrame::kShareBottom + (labelled ? 7 : 4),
                    "stroke=\"#8A8178\" stroke-width=\"1\"");
        out += Line(f.X(d), ChartFrame::kIncomeBottom, f.X(d), ChartFrame::kIncomeBottom + (labelled ? 7 : 4),
                    "stroke=\"#8A8178\" stroke-width=\"1\"");
        if (labelled)
            out += Text(f.X(d), ChartFrame::kShareBottom + 24, d == 1 ? "day 1" : std::to_string(d),
                        "text-anchor=\"middle\" class=\"axis\"");
    }
    out += Line(ChartFrame::kLeft, ChartFrame::kShareBottom, ChartFrame::kRight, ChartFrame::kShareBottom,
                "stroke=\"#8A8178\" stroke-width=\"1\"");
    out += Line(ChartFrame::kLeft, ChartFrame::kIncomeBottom, ChartFrame::kRight, ChartFrame::kIncomeBottom,
                "stroke=\"#8A8178\" stroke-width=\"1\"");
    return out;
}

void Write(const std::filesystem::path& path, const std::string& text) { WriteTextFileAtomically(path.string(), text); }

}  // namespace

// Fields are joined without quoting, so an event must not contain a comma, a quote or a line
// break. Four decimals of a day resolve about 9 seconds.
std::string MilestonesCsv(const PacingRecord& record) {
    std::string out = "event,day,session,play_seconds\n";
    for (const Milestone& m : record.milestones)
        out += m.event + "," + Format("%.4f", m.day) + "," + std::to_string(m.session) + "," +
               Format("%.1f", m.playSeconds) + "\n";
    return out;
}

// The values have to follow the order of the header's columns. Balance and income keep six
// significant digits, so 1234567 is written as 1.23457e+06, which keeps very large amounts short.
std::string SessionsCsv(const PacingRecord& record) {
    std::string out = "day,session,clock,play_seconds,balance,income,cats,levels,achievements,catnip\n";
    for (const SessionSummary& s : record.sessions)
        out += Format("%.4f", s.day) + "," + std::to_string(s.session) + "," + FormatLocalDateTime(s.clock) + "," +
               Format("%.1f", s.playSeconds) + "," + Format("%.6g", s.balance) + "," + Format("%.6g", s.income) + "," +
               std::to_string(s.cats) + "," + std::to_string(s.levels) + "," + std::to_string(s.achievements) + "," +
               std::to_string(s.catnip) + "\n";
    return out;
}

std::string PacingChart(const PacingRecord& record) {
    // Day numbers start at 1, so 30 days run from 1 to 31. At least one day is drawn, because a
    // record of 0 days would otherwise give X a zero width to divide by.
    const ChartFrame frame{1.0, 1.0 + std::max(1, record.days)};
    // The classes defined in this style block are the ones the panels name in their style strings,
    // so renaming one means changing it in both places.
    std::string out =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"960\" height=\"620\" viewBox=\"0 0 960 620\" "
        "font-family=\"DejaVu Sans, Verdana, sans-serif\">\n"
        "<style>.title{font-size:20px;font-weight:bold;fill:#3B2A1A}.sub{font-size:13px;fill:#6E6259}"
        ".panel{font-size:13px;font-weight:bold;fill:#5A4A3C}.axis{font-size:12px;fill:#6E6259}"
        ".end{font-size:13px;font-weight:bold}.flag{font-size:12px;font-weight:bold}"
        ".gap{font-size:11px;fill:#A33A2C}</style>\n"
        "<rect width=\"960\" height=\"620\" fill=\"#FFFCF7\"/>\n";
    out += Text(ChartFrame::kLeft, 30,
                "Purrflux pacing: the " + Escape(record.player) + " player, " + std::to_string(record.days) + " days",
                "class=\"title\"");
    out += Text(ChartFrame::kLeft, 48, Escape(record.playerDescription), "class=\"sub\"");
    out += IncomePlot(record, frame);
    out += MilestoneStrip(record, frame);
    out += SharePlot(record, frame);
    out += DayAxis(frame);
    // The caption repeats in words the colours of KindColour and the value of kLongStretchDays; a
    // change to either has to be made here as well.
    out += Text(ChartFrame::kLeft, 606,
                "Marks: new cat (orange), catnip row (green), achievement (blue), cap (red). "
                "Shaded: the longest wait, red when over 1.5 days.",
                "class=\"sub\"");
    out += "</svg>\n";
    return out;
}

// Compares the whole first word, so counting "cat" leaves out "catnip 7".
int CountMilestones(const PacingRecord& record, const std::string& kind) {
    return static_cast<int>(std::count_if(record.milestones.begin(), record.milestones.end(),
                                          [&](const Milestone& m) { return Kind(m.event) == kind; }));
}

// Walks neighbouring milestones and keeps the widest distance, with the time from the last one up
// to untilDay as a final candidate. Milestones on days 1, 1.5 and 4 with untilDay 6 give waits of
// 0.5, 2.5 and 2, so the result is 1.5 to 4. The time before the first milestone is not counted,
// and with no milestones the result is a default MilestoneGap.
MilestoneGap LongestGap(const PacingRecord& record, double untilDay) {
    MilestoneGap longest;
    double previous = -1;
    for (const Milestone& m : record.milestones) {
        if (m.day > untilDay) break;
        // The strict comparison keeps the earliest of several equally long waits.
        if (previous >= 0 && m.day - previous > longest.Days()) longest = {previous, m.day};
        previous = m.day;
    }
    if (previous >= 0 && untilDay - previous > longest.Days()) longest = {previous, untilDay};
    return longest;
}

std::string PacingSummary(const PacingRecord& r) {
    std::string out = r.player + ": " + r.playerDescription + "\n";
    // Takes the last session's playSeconds as the play time of the whole record, so that field
    // must be a running total and not the length of one session.
    double play = r.sessions.empty() ? 0 : r.sessions.back().playSeconds;
    out += std::to_string(r.days) + " days, " + std::to_string(r.sessions.size()) + " sessions, " +
           Format("%.1f", play / 3600) + " h of play\n";
    if (const Milestone* first = FindMilestone(r, "cat 1"))
        out += "first cat after " + Format("%.1f", first->playSeconds) + " s of play; ";
    if (!r.sessions.empty()) out += std::to_string(r.sessions.front().cats) + " cats in the first session\n";
    auto when = [&](const Milestone* m) { return m ? "day " + Format("%.2f", m->day) : std::string("not reached"); };
    const Milestone* lastAchievement = nullptr;
    // A day is given only when the full set is claimed; otherwise lastAchievement stays null and
    // prints as "not reached", while the claimed count beside it shows how far the player came.
    if (CountMilestones(r, "achievement") == kAchievements)
        for (const Milestone& m : r.milestones)
            if (Kind(m.event) == "achievement") lastAchievement = &m;
    out += "cat 16: " + when(FindMilestone(r, "cat 16")) + "; catnip 7: " + when(FindMilestone(r, "catnip 7")) +
           "; all 45 achievements: " + when(lastAchievement) + " (" +
           std::to_string(CountMilestones(r, "achievement")) +
           " claimed); balance at 1e19: " + when(FindMilestone(r, "cap")) + "\n";
    // The same end day that PacingChart uses for a record of one day or more, so the summary names
    // the stretch that the chart labels as the longest wait.
    const MilestoneGap gap = LongestGap(r, 1.0 + r.days);
    out += "longest stretch without a milestone: " + Format("%.2f", gap.Days()) + " days (day " +
           Format("%.2f", gap.from) + " to " + Format("%.2f", gap.to) + ")\n";
    if (!r.sessions.empty())
        out += "at the end: income " + Format("%.3g", r.sessions.back().income) + " PF/s, balance " +
               Format("%.3g", r.sessions.back().balance) + " PF\n";
    return out;
}

// The directory is made first, with any missing parents; one that already exists is not an error.
// The files are then written one after another, so an exception part way leaves the earlier ones
// in place.
void WritePacingReport(const PacingRecord& record, const std::string& directory) {
    const std::filesystem::path dir(directory);
    std::error_code error;
    // The error_code form does not throw for a file system error, which lets the message below
    // name the directory.
    std::filesystem::create_directories(dir, error);
    if (error) throw std::runtime_error("cannot make the report directory " + directory + ": " + error.message());
    Write(dir / "milestones.csv", MilestonesCsv(record));
    Write(dir / "sessions.csv", SessionsCsv(record));
    Write(dir / "pacing.svg", PacingChart(record));
    // The header gives the command for playing the script, with the clock set to the start of the
    // recorded session. The recorded script follows it unchanged.
    Write(dir / "first-session.txt", "# The first session of the " + record.player +
                                         " player, as the simulator pressed it. Play it with\n# purrflux --headless "
                                         "--frame-time 0.1 --clock " +
                                         FormatLocalDateTime(record.firstSessionClock) +
                                         " --data-dir NEW_DIR --script first-session.txt\n" +
                                         record.firstSessionScript);
}
