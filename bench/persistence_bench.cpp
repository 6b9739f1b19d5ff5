#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/SaveLoad.h"
#include "persistence/SaveStorage.h"
#include "persistence/SaveToFile.h"
#include "persistence/SqliteKeyValueStore.h"

namespace {

// A record as a long game leaves it: every cat bought and upgraded, big numbers.
SaveToFile FullRecord() {
    SaveToFile r;
    r.glbScore = 9.87654321e18;
    r.allClicks = 2000000000;
    r.dpsPerClickMain = 12345.678;
    for (int i = 0; i < kSavedCats; ++i) {
        r.levelCat.push_back(150 + i);
        r.firstBonus.push_back(2);
        r.secondBonus.push_back(10);
        r.thirdBonus.push_back(10);
        r.fourBonus.push_back(1);
        r.costCat.push_back(1.2345678901234567e17 / (i + 1));
    }
    r.date = {2026, 3, 1, 10, 0};
    return r;
}

class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "purrflux-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

void BM_RecordToJson(benchmark::State& state) {
    const SaveToFile r = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(SaveToJson(r));
}
BENCHMARK(BM_RecordToJson);

void BM_RecordFromJson(benchmark::State& state) {
    const std::string text = SaveToJson(FullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(SaveFromJson(text));
}
BENCHMARK(BM_RecordFromJson);

// Both variants through the shared rules: a save (with its backup) and a load.
struct FileVariant {
    TempDirectory dir;
    FileSaveTextStore store{dir.path};
    SaveKeeper keeper{store, "Save.json", nullptr};
};

struct KeyValueVariant {
    TempDirectory dir;
    SqliteKeyValueStore db{dir.path + "/" + SaveLoad::kDatabaseName};
    KeyValueSaveTextStore store{db};
    SaveKeeper keeper{store, "SV", nullptr};
};

template <class Variant>
void BM_Save(benchmark::State& state) {
    Variant v;
    const std::string text = SaveToJson(FullRecord());
    for (auto _ : state) v.keeper.Store(text);
}
BENCHMARK_TEMPLATE(BM_Save, FileVariant)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Save, KeyValueVariant)->Unit(benchmark::kMicrosecond);

template <class Variant>
void BM_Load(benchmark::State& state) {
    Variant v;
    v.keeper.Store(SaveToJson(FullRecord()));
    for (auto _ : state) {
        SaveKeeper::Loaded loaded = v.keeper.Load();
        if (!loaded.record) state.SkipWithError("nothing loaded");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK_TEMPLATE(BM_Load, FileVariant)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Load, KeyValueVariant)->Unit(benchmark::kMicrosecond);

}  // namespace
