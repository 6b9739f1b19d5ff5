// Fuzzes the saved-game reader and the whole load path: any text at all, stored under "SV",
// must be either loaded as a record that writes back to itself, or refused whole and kept
// aside, and the game must still save a good record afterwards.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveToFile.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/Toggle.h"
#include "support/Roster.h"

namespace {

// The map is public so that the checks can look at the stored text directly. A missing key gives
// no value, which keeps it distinct from a stored empty text.
class MemoryStore : public KeyValueStore {
public:
    bool HasKey(const std::string& key) override { return values.count(key) != 0; }
    std::optional<std::string> GetString(const std::string& key) override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    std::optional<std::size_t> ValueSize(const std::string& key) override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second.size();
    }
    std::map<std::string, std::string> values;
};

// The key for refused text ends in the clock's time, so a fixed time lets the check look it up by
// its exact name.
class FixedClock : public LocalClock {
public:
    LocalDateTime Now() const override { return {2026, 3, 1, 10, 0, 0}; }
};

// Aborts instead of using assert, so it still works with NDEBUG defined and the fuzzer records the
// input as a crash.
void Check(bool ok) {
    if (!ok) std::abort();
}

void LoadAndSave(const std::string& text, bool accepted) {
    // The clock, the store and the stream are declared before the scene, so they outlive it and
    // the components that point to them.
    FixedClock clock;
    MemoryStore store;
    store.values["SV"] = text;
    // A stream without a buffer discards what is written, so reports about refused input do not
    // flood the fuzzer's output.
    std::ostream quiet(nullptr);

    // Inputs run in one process and the balance is static; a value left by the last input would
    // break the zero check below.
    Clicker::glbScore = 0.0;
    Services services;
    services.clock = &clock;
    services.keyValueStore = &store;
    Scene scene(services);
    GameObject& core = scene.Create("Clicker");
    Clicker& clicker = core.AddComponent<Clicker>();
    GameObject& audio = scene.Create("AudioManager");
    audio.AddComponent<AudioSource>();
    GameObject& musicButton = scene.Create("MusicOff");
    musicButton.AddComponent<Toggle>().onValueChanged.push_back([&clicker](bool) { clicker.OnClickMusicOff(); });
    GameObject& saveObject = scene.Create("SaveLoad");
    SaveLoad& save = saveObject.AddComponent<SaveLoad>();
    const TestRoster roster(scene, [](int i, Cat1& cat) {
        cat.dpsCat = 3.0 * (i + 1);
        cat.costCat = 10.0 * (i + 1);
    });
    clicker.allCats = roster.objects;
    save.allCats = roster.objects;
    save.mainclicker = &core;
    save.audioManagerPan = &audio;
    save.musicOffButton = &musicButton;
    save.reportStream = &quiet;

    scene.Load();
    if (accepted) {
        // Loading must leave an accepted text byte for byte as it was; it is replaced only by the
        // save on quitting.
        Check(store.values.count("SV") == 1 && store.values["SV"] == text);
        Check(std::isfinite(save.pendingOfflineBonus));
    } else {
        // Refused whole: nothing of it applied, the text kept aside as it was.
        Check(store.values.count("SV") == 0);
        Check(store.values.count("SV.corrupt-20260301-100000") == 1 &&
              store.values["SV.corrupt-20260301-100000"] == text);
        Check(Clicker::glbScore == 0.0 && clicker.allClicks == 0);
    }
    // Quitting writes a save in both cases, and after a refusal it fills the key that was emptied.
    scene.ReportQuit();
    Check(store.values.count("SV") == 1 && SaveFromJson(store.values["SV"]).record.has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The size is passed because the input has no terminator and may contain zero bytes.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SaveReadResult read = SaveFromJson(text);
    if (read.record) {
        const SaveReadResult again = SaveFromJson(SaveToJson(*read.record));
        // Records are compared, not texts: the input may use other spacing or number forms than
        // the writer.
        Check(again.record.has_value() && *again.record == *read.record);
    } else {
        Check(!read.error.empty());
    }
    LoadAndSave(text, read.record.has_value());
    return 0;
}
