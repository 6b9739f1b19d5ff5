// The income step against bare programs doing the same arithmetic: the total-output
// recalculation against a plain loop over sixteen records, and the display number format
// against std::to_chars of the same doubles.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/Label.h"
#include "platform/NumberFormat.h"
#include "platform/Scene.h"

namespace {

// The economy core with a full roster and the fifteen tap labels, started.
struct Core {
    Scene scene{Services{}};
    Clicker* clicker = nullptr;

    Core() {
        auto& o = scene.Create("Clicker");
        clicker = &o.AddComponent<Clicker>();
        for (int i = 0; i < 16; ++i) {
            auto& cat = scene.Create("Cat" + std::to_string(i + 1));
            auto& record = cat.AddComponent<Cat1>();
            record.dpsCat = 7.0 * (i + 1);
            record.levelCat = 25 + i;
            record.firstBonus = 2;
            record.secondBonus = 10;
            clicker->allCats[i] = &cat;
        }
        for (int i = 0; i < 15; ++i) {
            auto& tap = scene.Create("Tap" + std::to_string(i + 1));
            tap.AddComponent<Label>();
            tap.SetActive(false);
            clicker->dpsPerClickPref[i] = &tap;
        }
        scene.Load();
        scene.Frame(1.0 / 60);
    }
};

// The bare program's cats: the same numbers in a plain array.
struct BareCat {
    double dpsCat;
    int firstBonus, secondBonus, thirdBonus, levelCat;
    double after;
};

void BM_TotalOutputVsBareLoop(benchmark::State& state) {
    Core core;
    std::array<BareCat, 16> cats{};
    for (int i = 0; i < 16; ++i) cats[i] = {7.0 * (i + 1), 2, 10, 1, 25 + i, 0.0};
    double bareTotal = 0.0;
    bench::Paired(
        state, 1000,
        [&] {
            core.clicker->RealDpsCalc();
            benchmark::DoNotOptimize(core.clicker->finalRealAllCatsDps);
        },
        [&] {
            benchmark::DoNotOptimize(cats.data());
            double total = 0.0;
            for (BareCat& c : cats) {
                double v = c.dpsCat * static_cast<double>(c.firstBonus);
                v = v * static_cast<double>(c.secondBonus);
                v = v * static_cast<double>(c.thirdBonus);
                c.after = v * static_cast<double>(c.levelCat);
                total += c.after;
            }
            if (total >= 1e19) total = 1e19;
            bareTotal = total;
            benchmark::DoNotOptimize(bareTotal);
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_TotalOutputVsBareLoop);

// Amounts as a game shows them, from a first tap to the balance ceiling, with fractions.
std::vector<double> Amounts() {
    std::vector<double> v;
    double x = 0.7;
    for (int i = 0; i < 64; ++i) {
        v.push_back(x);
        x = x * 2.3456789 + 0.1;
        if (x > 1e19) x = x / 1e18 + 0.37;
    }
    for (double d : {0.0, 1.0, 20.0, 1234.5, 999999.5, 1e15 + 0.5, 9.87654321e18, 1e19}) v.push_back(d);
    return v;
}

void BM_NumberFormatVsToChars(benchmark::State& state) {
    NumberFormat nfi;
    nfi.groupSeparator = ",";
    nfi.decimalDigits = 0;
    const std::vector<double> amounts = Amounts();
    std::string out;
    out.reserve(64);
    char buf[64];
    std::size_t i = 0, j = 0;
    bench::Paired(
        state, 1000,
        [&] {
            out.clear();
            nfi.AppendTo(out, amounts[i]);
            i = i + 1 == amounts.size() ? 0 : i + 1;
            benchmark::DoNotOptimize(out.data());
        },
        [&] {
            const auto r = std::to_chars(buf, buf + sizeof buf, amounts[j]);
            j = j + 1 == amounts.size() ? 0 : j + 1;
            benchmark::DoNotOptimize(r.ptr);
            benchmark::DoNotOptimize(buf);
        });
}
BENCHMARK(BM_NumberFormatVsToChars);

// The whole tap, for reference: amount, counters and the fifteen floating labels.
void BM_ClickOnButton(benchmark::State& state) {
    Core core;
    core.clicker->dpsPerClickMain = 4000;
    core.clicker->dpsPerClickMult = 12;
    core.clicker->RealDpsCalc();
    for (auto _ : state) {
        core.clicker->ClickOnButton();
        benchmark::DoNotOptimize(Clicker::glbScore);
    }
}
BENCHMARK(BM_ClickOnButton);

}  // namespace
