#pragma once
// The sixteen cat records "Cat1" .. "Cat16" that components taking the roster need, on a
// test's own small screen.
#include <array>
#include <string>

#include "core/Cat1.h"
#include "platform/Scene.h"

struct TestRoster {
    std::array<GameObject*, 16> objects{};
    std::array<Cat1*, 16> cats{};

    // `fill(index, cat)` sets each cat's authored numbers.
    template <class Fill>
    TestRoster(Scene& scene, Fill fill) {
        for (int i = 0; i < 16; ++i) {
            GameObject& o = scene.Create("Cat" + std::to_string(i + 1));
            objects[i] = &o;
            cats[i] = &o.AddComponent<Cat1>();
            fill(i, *cats[i]);
        }
    }
    explicit TestRoster(Scene& scene) : TestRoster(scene, [](int, Cat1&) {}) {}
};
