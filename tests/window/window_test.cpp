// Runs purrflux in a window under Xvfb with a script that taps the big button, waits and
// takes a screenshot, then checks the picture: the big button is drawn in the middle of
// the screen and the balance label at the top has dark text in it.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {
constexpr int kSkip = 77;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs argv with stdout and stderr into files; returns the exit status (-1: no status).
int Run(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct Rgb {
    int r, g, b;
};

Rgb Pixel(SDL_Surface* s, int x, int y) {
    const Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

// The backdrop is a warm cream to light orange; anything far from that band is drawn over it.
bool LooksLikeBackdrop(Rgb c) {
    const Rgb top{0xFF, 0xE3, 0xB8}, bottom{0xFF, 0xC9, 0x8B};
    for (int i = 0; i <= 10; ++i) {
        const float t = i / 10.0f;
        const float r = top.r + (bottom.r - top.r) * t, g = top.g + (bottom.g - top.g) * t,
                    b = top.b + (bottom.b - top.b) * t;
        if (std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) < 45) return true;
    }
    return false;
}

bool Dark(Rgb c) { return c.r + c.g + c.b < 3 * 110; }
bool Light(Rgb c) { return c.r > 235 && c.g > 220 && c.b > 190; }
// The big cat and its ring are orange.
bool Orange(Rgb c) { return c.r > 200 && c.g > 80 && c.g < 200 && c.b < 120; }

int Fail(const std::string& why) {
    std::cerr << "window test: " << why << "\n";
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: window_test PATH-TO-PURRFLUX");
    if (!OnPath("xvfb-run")) {
        std::cout << "window test skipped: xvfb-run not found (Debian package xvfb)\n";
        return kSkip;
    }
    const fs::path dir = fs::temp_directory_path() / ("purrflux-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "window.png";
    std::ofstream(dir / "play.txt") << "# a new player's tutorial first: eight taps anywhere on it\n"
                                       "click Tutorial\nclick Tutorial\nclick Tutorial\nclick Tutorial\n"
                                       "click Tutorial\nclick Tutorial\nclick Tutorial\nclick Tutorial\n"
                                       "# tap the big cat, let the income tick show it, take a picture\n"
                                       "click BigButton\nclick BigButton\nclick BigButton\n"
                                       "wait 0.5\n"
                                       "print BalanceLabel\n"
                                       "screenshot "
                                    << shot.string() << "\nquit\n";

    // Leak checking of the GL driver under the sanitizer build is noise, not our code.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    ::setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);

    const int status = Run({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", argv[1], "--script",
                            (dir / "play.txt").string(), "--data-dir", (dir / "data").string()},
                           dir / "stdout.txt", dir / "stderr.txt");
    const std::string err = Slurp(dir / "stderr.txt");
    if (status != 0) return Fail("purrflux exited with " + std::to_string(status) + ":\n" + err);
    if (err.find("no OpenGL renderer") != std::string::npos) return Fail("not drawn with OpenGL:\n" + err);
    // The three presses went through the window's input path.
    const std::string out = Slurp(dir / "stdout.txt");
    if (out.find("Purrflux: 3") == std::string::npos) return Fail("balance after three taps: " + out);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    if (!loaded) return Fail("no screenshot at " + shot.string() + ": " + IMG_GetError());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s || s->w != 540 || s->h != 960) return Fail("the screenshot is not 540x960");

    // The big button: the middle of the screen is mostly not backdrop, and orange in good part.
    int covered = 0, orange = 0, total = 0;
    for (int y = s->h * 40 / 100; y < s->h * 60 / 100; y += 2)
        for (int x = s->w * 35 / 100; x < s->w * 65 / 100; x += 2, ++total) {
            const Rgb c = Pixel(s, x, y);
            covered += !LooksLikeBackdrop(c);
            orange += Orange(c);
        }
    // The balance label: dark text on its light plate in the top band.
    int dark = 0, light = 0, band = 0;
    for (int y = 0; y < s->h * 12 / 100; ++y)
        for (int x = s->w / 5; x < s->w * 4 / 5; ++x, ++band) {
            const Rgb c = Pixel(s, x, y);
            dark += Dark(c);
            light += Light(c);
        }
    SDL_FreeSurface(s);

    std::cout << "centre: " << covered << "/" << total << " not backdrop, " << orange << " orange; top band: " << dark
              << " dark, " << light << "/" << band << " light\n";
    if (covered * 2 < total || orange * 5 < total) return Fail("the middle of the screen does not show the big button");
    if (dark < 60 || light * 5 < band) return Fail("no dark text on a light plate at the top: no balance label");

    // A window asked for larger than the 1280x1024 display opens shrunk to fit it, in the
    // shape it was asked for.
    const fs::path tall = dir / "tall.png";
    std::ofstream(dir / "tall.txt") << "wait 0.2\nscreenshot " << tall.string() << "\nquit\n";
    const int tallStatus =
        Run({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", argv[1], "--script", (dir / "tall.txt").string(),
             "--data-dir", (dir / "data").string(), "--size", "1080x2340"},
            dir / "stdout.txt", dir / "stderr.txt");
    if (tallStatus != 0) return Fail("purrflux --size 1080x2340 exited with " + std::to_string(tallStatus));
    SDL_Surface* shot2 = IMG_Load(tall.c_str());
    if (!shot2) return Fail("no screenshot at " + tall.string());
    const int w = shot2->w, h = shot2->h;
    SDL_FreeSurface(shot2);
    if (w > 1280 || h > 1024 || std::abs(static_cast<double>(w) / h - 1080.0 / 2340.0) > 0.01)
        return Fail("a 1080x2340 window on a 1280x1024 display opened at " + std::to_string(w) + "x" +
                    std::to_string(h));
    fs::remove_all(dir);
    return 0;
}
