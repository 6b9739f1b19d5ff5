// Kills a saving process with SIGKILL at random moments, for both stores and for a save that
// is a link into another folder, and checks after every kill that the save and its backup
// are each one of the two records being written, whole, and that the next start leaves no
// temporary file behind. Then kills a delivery of reminders the same way and counts the
// reminders shown twice: at most the one in flight at each kill.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "persistence/SaveLoad.h"
#include "persistence/SaveStorage.h"
#include "persistence/SaveToFile.h"
#include "persistence/SqliteKeyValueStore.h"
#include "platform/TextFile.h"
#include "platform/desktop/DataDirectoryLock.h"
#include "platform/desktop/FileNotificationService.h"

namespace {

// Two records that differ all through, so a torn text cannot pass for either.
SaveToFile Record(int which) {
    SaveToFile r;
    r.glbScore = which == 0 ? 1111.25 : 2222.5;
    r.allClicks = which == 0 ? 1 : 2;
    for (int i = 0; i < kSavedCats; ++i) {
        r.levelCat.push_back(which * 1000 + i);
        r.firstBonus.push_back(1 + which);
        r.secondBonus.push_back(1 + 9 * which);
        r.thirdBonus.push_back(10 - 9 * which);
        r.fourBonus.push_back(which);
        r.costCat.push_back(1e6 * (i + 1) + which);
    }
    r.getAchiev46 = which;
    r.date = {2026, 3, 1, 10, which};
    r.unlockAllUpgrCount = 64 * which;
    return r;
}

// One store kind: how to open its entries in a directory, freshly in each process, and where
// a linked save's file lives (empty: none).
struct Variant {
    const char* name;
    const char* mainName;
    std::function<std::unique_ptr<SaveTextStore>(const std::string& dir)> open;
    const char* linkedTo = "";
};

std::unique_ptr<SaveTextStore> OpenFiles(const std::string& dir) { return std::make_unique<FileSaveTextStore>(dir); }

// The entries of `dir` but `keep`.
int OthersIn(const std::string& dir, const std::string& keep) {
    int others = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) others += e.path().filename() != keep;
    return others;
}

// Keeps the database connection alive as long as the entries on it.
class KeyValueEntries : public KeyValueSaveTextStore {
public:
    explicit KeyValueEntries(std::unique_ptr<SqliteKeyValueStore> db)
        : KeyValueSaveTextStore(*db), db_(std::move(db)) {}

private:
    std::unique_ptr<SqliteKeyValueStore> db_;
};

std::unique_ptr<SaveTextStore> OpenKeys(const std::string& dir) {
    auto db = std::make_unique<SqliteKeyValueStore>(dir + "/" + SaveLoad::kDatabaseName);
    return std::make_unique<KeyValueEntries>(std::move(db));
}

[[noreturn]] void SaveForever(const Variant& v, const std::string& dir, const std::string texts[2]) {
    try {
        auto store = v.open(dir);
        SaveKeeper keeper(*store, v.mainName, nullptr);
        for (unsigned i = 0;; ++i) keeper.Store(texts[i % 2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child: %s\n", e.what());
    }
    _exit(3);
}

// Which of the two records an entry holds: 0, 1, or -1 for anything else.
int WhichRecord(SaveTextStore& store, const std::string& name, const std::string texts[2]) {
    const SaveTextStore::Entry e = store.Read(name);
    if (e.status != SaveTextStore::Entry::Present) return -1;
    for (int k = 0; k < 2; ++k)
        if (e.text == texts[k]) return k;
    return -1;
}

bool Run(const Variant& v, int maxKills, double maxSeconds, std::mt19937& random) {
    std::string pattern = (std::filesystem::temp_directory_path() / "purrflux-crash-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return false;
    }
    const std::string dir = pattern;
    const std::string texts[2] = {SaveToJson(Record(0)), SaveToJson(Record(1))};
    const std::string linked = *v.linkedTo ? dir + "/" + v.linkedTo : std::string();
    if (!linked.empty()) {
        std::filesystem::create_directory(linked);
        std::filesystem::create_symlink(linked + "/Save.json", dir + "/Save.json");
    }
    {
        // Two saves: from here on there is always a backup.
        auto store = v.open(dir);
        SaveKeeper keeper(*store, v.mainName, nullptr);
        keeper.Store(texts[0]);
        keeper.Store(texts[1]);
    }

    const auto start = std::chrono::steady_clock::now();
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int kills = 0, seen[2] = {0, 0}, noBackup = 0, leftBeside = 0;
    bool ok = true;
    while (ok && kills < maxKills &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < maxSeconds) {
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            ok = false;
            break;
        }
        if (child == 0) SaveForever(v, dir, texts);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "%s: the saving child ended by itself (status %d)\n", v.name, status);
            ok = false;
            break;
        }
        ++kills;

        auto store = v.open(dir);
        const int main = WhichRecord(*store, v.mainName, texts);
        const int backup = WhichRecord(*store, std::string(v.mainName) + ".bak", texts);
        SaveKeeper keeper(*store, v.mainName, nullptr);
        const SaveKeeper::Loaded loaded = keeper.Load();
        if (main < 0 || !loaded.record || *loaded.record != Record(main) || !loaded.report.empty()) {
            std::fprintf(stderr, "%s: after kill %d the save is not a whole record: %s\n", v.name, kills,
                         loaded.report.c_str());
            ok = false;
        }
        const SaveTextStore::Entry b = store->Read(std::string(v.mainName) + ".bak");
        if (b.status == SaveTextStore::Entry::Missing) {
            ++noBackup;
        } else if (backup < 0) {
            std::fprintf(stderr, "%s: after kill %d the backup is torn\n", v.name, kills);
            ok = false;
        }
        if (main >= 0) ++seen[main];
        // What the next start does: no temporary file is left, here or beside the link's file.
        if (!linked.empty()) {
            RemoveStaleTemporaries(dir);
            leftBeside += OthersIn(linked, "Save.json");
            for (const auto& e : std::filesystem::directory_iterator(linked))
                if (e.path().filename() != "Save.json") std::filesystem::remove(e.path());
        }
    }
    std::printf(
        "%s: %d kills, found the first record %d times and the second %d times; the backup was missing "
        "after %d kills; %d temporary files were left beside the link's file\n",
        v.name, kills, seen[0], seen[1], noBackup, leftBeside);
    if (noBackup > 0 || leftBeside > 0) ok = false;
    // The child must really have been saving between kills, or the test proved nothing.
    if (ok && (seen[0] == 0 || seen[1] == 0)) {
        std::fprintf(stderr, "%s: the saves never alternated\n", v.name);
        ok = false;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return ok;
}

// A schedule of `count` reminders, all due at `now`.
std::string DueSchedule(int count) {
    FileNotificationService::Schedule schedule;
    for (int id = 1; id <= count; ++id) {
        FileNotificationService::Entry e;
        e.id = id;
        e.channelId = "purrflux_channel";
        e.notification.title = "Reminder " + std::to_string(id);
        e.notification.fireTime = {2024, 5, 1, 12, id / 60, id % 60};
        schedule.notifications.push_back(e);
    }
    return ScheduleToJson(schedule);
}

// Delivers and is killed at random moments; each reminder shown is one line of the log, as a
// notification server would have it on screen.
bool RunDelivery(int maxKills, double maxSeconds, std::mt19937& random) {
    constexpr int kReminders = 300;
    std::string pattern = (std::filesystem::temp_directory_path() / "purrflux-deliver-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return false;
    }
    const std::string dir = pattern, path = dir + "/Reminders.json", log = dir + "/shown.txt";
    WriteTextFileAtomically(path, DueSchedule(kReminders));
    const LocalDateTime now{2024, 6, 1, 0, 0, 0};
    const auto deliver = [&] {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        std::ostream quiet(nullptr);
        FileNotificationService service(path, quiet);
        service.DeliverDue(now, [&](const FileNotificationService::Entry& e, const NotificationChannel*) {
            const std::string line = std::to_string(e.id) + "\n";
            const bool shown = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
            std::this_thread::sleep_for(std::chrono::microseconds(300));  // the server's answer
            return shown;
        });
        _exit(0);
    };

    const auto start = std::chrono::steady_clock::now();
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int kills = 0;
    bool ok = true, done = false;
    while (ok && !done) {
        // Past the limits, one last delivery runs to its end.
        const bool last = kills >= maxKills ||
                          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= maxSeconds;
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return false;
        }
        if (child == 0) deliver();
        if (!last) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        done = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (WIFSIGNALED(status)) ++kills;
        // The schedule is whole after every kill.
        std::ostringstream warnings;
        FileNotificationService check(path, warnings);
        if (!warnings.str().empty() || check.schedule().notifications.size() != kReminders) {
            std::fprintf(stderr, "reminders: after kill %d the schedule is not whole: %s\n", kills,
                         warnings.str().c_str());
            ok = false;
        }
    }
    std::map<int, int> times;
    std::ifstream in(log);
    for (int id; in >> id;) ++times[id];
    int duplicates = 0;
    for (const auto& [id, n] : times) duplicates += n - 1;
    std::printf("reminders: %d kills during the delivery of %d, %d shown, %d shown twice\n", kills, kReminders,
                static_cast<int>(times.size()), duplicates);
    if (static_cast<int>(times.size()) != kReminders) {
        std::fprintf(stderr, "reminders: %d of %d were never shown\n", kReminders - static_cast<int>(times.size()),
                     kReminders);
        ok = false;
    }
    // A kill may repeat the one being shown, never more.
    if (duplicates > kills) ok = false;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 100;
    double seconds = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--kills") == 0)
            kills = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::atof(argv[i + 1]);
    }
    std::mt19937 random(std::random_device{}());
    const Variant variants[] = {
        {"file", "Save.json", OpenFiles}, {"kv", "SV", OpenKeys}, {"linked file", "Save.json", OpenFiles, "synced"}};
    bool ok = true;
    for (const Variant& v : variants) ok = Run(v, kills, seconds, random) && ok;
    ok = RunDelivery(kills, seconds, random) && ok;
    return ok ? 0 : 1;
}
