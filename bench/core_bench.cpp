#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/Label.h"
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

void BM_RealDpsCalc(benchmark::State& state) {
    Core core;
    for (auto _ : state) {
        core.clicker->RealDpsCalc();
        benchmark::DoNotOptimize(core.clicker->finalRealAllCatsDps);
    }
}
BENCHMARK(BM_RealDpsCalc);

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
