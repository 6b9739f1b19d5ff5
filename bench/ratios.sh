#!/usr/bin/env bash
# Runs the comparisons of bench/ in one go and prints the table of the README's performance
# section: each figure is the median of five repetitions, the game's code and the bare
# program measured in turn in the same run. The window rows need a display; without one
# they run under xvfb-run when it is installed.
#   bench/ratios.sh [BUILD_DIR]      (default build/default)
set -euo pipefail
build=${1:-build/default}
bench=$build/bench
for b in core_bench persistence_bench frame_bench; do
    [ -x "$bench/$b" ] || { echo "ratios: $bench/$b is missing; build the default preset first" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() {  # run PROGRAM BENCHMARK [COMMAND PREFIX...]; one benchmark a run (CSV wants one set of counters)
    local program=$1 name=$2
    shift 2
    "$@" "$bench/$program" --benchmark_filter="^$name\$" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >>"$out/all.csv" || true
}
run core_bench BM_TotalOutputVsBareLoop
run core_bench BM_NumberFormatVsToChars
run persistence_bench BM_SaveAndLoadVsPlainFile
run frame_bench BM_FrameLogic
run frame_bench BM_WholeFrameHeadlessVsBareSdl
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    run frame_bench BM_WholeFrameWindowVsBareSdl
elif command -v xvfb-run >/dev/null; then
    run frame_bench BM_WholeFrameWindowVsBareSdl xvfb-run -a -s "-screen 0 1280x1024x24"
fi

# The counter of a median row, by the counter's column name.
awk -F, '
    /^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); col[$i] = i }; next }
    /_median"/ { name = $1; gsub(/"|_median/, "", name)
                 for (c in col) if ($col[c] != "") v[name, c] = $col[c] }
    function show(label, name, counter, goal, extra) {
        if ((name, counter) in v) printf "| %s | %.3g | %s |%s\n", label, v[name, counter], goal, extra
        else printf "| %s | not measured | %s | |\n", label, goal
    }
    END {
        print "| comparison (game / bare program) | measured | goal | |"
        print "|---|---|---|---|"
        show("logic frame: seconds for 24 h of frames at 1/60 s", "BM_FrameLogic", "day_s", "<= 10 s",
             sprintf(" %.3g s of processor time; %.2g allocations a frame, the autosave every 30 s included |",
                     v["BM_FrameLogic", "day_cpu_s"], v["BM_FrameLogic", "allocs"]))
        show("income step: total output / a bare loop over 16 records", "BM_TotalOutputVsBareLoop", "ratio", "<= 1.5",
             sprintf(" %.3g ns / %.3g ns |", v["BM_TotalOutputVsBareLoop", "ours_ns"], v["BM_TotalOutputVsBareLoop", "bare_ns"]))
        show("income step: display number format / std::to_chars", "BM_NumberFormatVsToChars", "ratio", "<= 2",
             sprintf(" %.3g ns / %.3g ns |", v["BM_NumberFormatVsToChars", "ours_ns"], v["BM_NumberFormatVsToChars", "bare_ns"]))
        show("save + load / plain write + read (flushes set aside)", "BM_SaveAndLoadVsPlainFile", "ratio", "<= 1.5",
             sprintf(" %.3g flushes a save (at most 2) |", v["BM_SaveAndLoadVsPlainFile", "syncs_per_save"]))
        show("whole frame, headless / bare SDL2 replay", "BM_WholeFrameHeadlessVsBareSdl", "ratio", "<= 1.05",
             sprintf(" processor time %.3g |", v["BM_WholeFrameHeadlessVsBareSdl", "cpu_ratio"]))
        show("whole frame, window / bare SDL2 replay", "BM_WholeFrameWindowVsBareSdl", "ratio", "<= 1.05",
             sprintf(" processor time %.3g |", v["BM_WholeFrameWindowVsBareSdl", "cpu_ratio"]))
    }' "$out/all.csv"
