// Saving and loading against a bare program that writes the same text to a file and reads it
// back. This program is linked with fsync and fdatasync wrapped (see CMakeLists.txt): the
// game's calls are counted and, for the comparisons, set aside, since a flush costs what the
// disk costs and says nothing about the code.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "BenchSupport.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveStorage.h"
#include "persistence/SaveToFile.h"
#include "persistence/SqliteKeyValueStore.h"

namespace {
std::atomic<long> g_syncs{0};
std::atomic<bool> g_skipSyncs{true};
}  // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __real_fdatasync(int fd);
extern "C" int __wrap_fsync(int fd) {
    ++g_syncs;
    return g_skipSyncs ? 0 : __real_fsync(fd);
}
extern "C" int __wrap_fdatasync(int fd) {
    ++g_syncs;
    return g_skipSyncs ? 0 : __real_fdatasync(fd);
}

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

// The bare program: the whole text written to a file, then read back whole.
void PlainWrite(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("plain write failed");
    ::close(fd);
}

std::string PlainRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("plain read failed");
    std::string text;
    char buf[16384];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// The file variant's save and load of a long game's record, against the plain write and
// read of the same text; `syncs_per_save` counts the game's flushes.
void BM_SaveAndLoadVsPlainFile(benchmark::State& state) {
    TempDirectory dir;
    FileSaveTextStore store{dir.path};
    SaveKeeper keeper{store, "Save.json", nullptr};
    const std::string text = SaveToJson(FullRecord());
    const std::string plain = dir.path + "/plain.json";
    keeper.Store(text);
    long saves = 0;
    const long syncsBefore = g_syncs;
    bench::Paired(
        state, 20,
        [&] {
            keeper.Store(text);
            ++saves;
            SaveKeeper::Loaded loaded = keeper.Load();
            if (!loaded.record) throw std::runtime_error("nothing loaded");
            benchmark::DoNotOptimize(loaded);
        },
        [&] {
            PlainWrite(plain, text);
            std::string back = PlainRead(plain);
            benchmark::DoNotOptimize(back.data());
        });
    if (saves > 0) state.counters["syncs_per_save"] = static_cast<double>(g_syncs - syncsBefore) / saves;
}
BENCHMARK(BM_SaveAndLoadVsPlainFile)->Unit(benchmark::kMicrosecond);

// For reference: the record's conversions, and the key-value variant's save and load.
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

void BM_SaveAndLoadKeyValue(benchmark::State& state) {
    TempDirectory dir;
    SqliteKeyValueStore db{dir.path + "/" + SaveLoad::kDatabaseName};
    KeyValueSaveTextStore store{db};
    SaveKeeper keeper{store, "SV", nullptr};
    const std::string text = SaveToJson(FullRecord());
    for (auto _ : state) {
        keeper.Store(text);
        SaveKeeper::Loaded loaded = keeper.Load();
        if (!loaded.record) state.SkipWithError("nothing loaded");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_SaveAndLoadKeyValue)->Unit(benchmark::kMicrosecond);

}  // namespace
