#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "support/Roster.h"

// A counting pass-through for the whole test binary: it counts only while a test asks it to.
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1);
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that the replaced new above pairs with this free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {

TEST(IncomeAllocation, OutputTotalAllocatesNothing) {
    Scene scene{Services{}};
    auto& core = scene.Create("Clicker");
    auto& clicker = core.AddComponent<Clicker>();
    clicker.allCats = TestRoster(scene, [](int i, Cat1& cat) {
                          cat.dpsCat = 10.0 * (i + 1);
                          cat.levelCat = i;
                          cat.firstBonus = 2;
                      }).objects;
    scene.Load();
    scene.Frame(0.1);

    gAllocations = 0;
    gCounting = true;
    for (int step = 0; step < 100; ++step) clicker.RealDpsCalc();
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    double expected = 0.0;
    for (int i = 0; i < 16; ++i) expected += 10.0 * (i + 1) * 2 * i;
    EXPECT_EQ(clicker.finalRealAllCatsDps, expected);  // 27,200

    // The counter itself works: a string too long for the small buffer is counted.
    gCounting = true;
    std::string big(100, 'x');
    gCounting = false;
    EXPECT_GE(gAllocations.load(), 1);
}

// The whole income step, labels included: a frame in which the tick runs allocates no more
// than a frame in which it does not.
TEST(IncomeAllocation, IncomeStepWithItsLabelsAllocatesNothing) {
    Scene scene{Services{}};
    auto& core = scene.Create("Clicker");
    auto& clicker = core.AddComponent<Clicker>();
    clicker.moneyTab = &scene.Create("Balance").AddComponent<Label>();
    clicker.dpsTab = &scene.Create("Income").AddComponent<Label>();
    clicker.allCats = TestRoster(scene, [](int i, Cat1& cat) {
                          cat.dpsCat = 10.0 * (i + 1);
                          cat.levelCat = i;
                      }).objects;
    Clicker::glbScore = 1e12;  // the balance text keeps its length for the whole test
    scene.Load();
    for (int i = 0; i < 12; ++i) scene.Frame(1.0 / 60);  // two ticks: the texts have their length

    long fewest = -1, most = -1;
    int ticks = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::string before = clicker.moneyTab->text;
        gAllocations = 0;
        gCounting = true;
        scene.Frame(1.0 / 60);
        gCounting = false;
        if (clicker.moneyTab->text != before) ++ticks;
        const long n = gAllocations.load();
        fewest = fewest < 0 ? n : std::min(fewest, n);
        most = std::max(most, n);
    }
    EXPECT_GE(ticks, 9);      // the tick really ran in some of the counted frames
    EXPECT_EQ(most, fewest);  // and cost no allocation of its own
    Clicker::glbScore = 0.0;
}

}  // namespace
