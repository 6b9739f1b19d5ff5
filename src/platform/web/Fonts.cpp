#include "platform/sdl/Fonts.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <map>
#include <string>

// The browser has no fontconfig: the Latin faces come with the preloaded data at fixed
// paths, and the CJK face (5 MB, more than the rest of the game) is fetched from beside
// the page only when a text first needs it.
namespace {
std::map<std::string, FontAvailability>& States() {
    static std::map<std::string, FontAvailability> states;
    return states;
}

void Fetched(const char* file) { States()[file] = FontAvailability::Ready; }
void NotFetched(const char* file) {
    States()[file] = FontAvailability::Missing;
    EM_ASM({ console.warn('purrflux: could not fetch ' + UTF8ToString($0)); }, file);
}
}  // namespace

FontSet FindFonts() {
    FontSet set;
    set.latin.path = "/fonts/DejaVuSans.ttf";
    set.latinBold.path = "/fonts/DejaVuSans-Bold.ttf";
    set.cjk.path = "/fonts/wqy-microhei.ttc";
    return set;
}

FontAvailability PrepareFontFile(const FontFile& file) {
    auto [it, fresh] = States().try_emplace(file.path, FontAvailability::Loading);
    if (!fresh) return it->second;
    struct stat st;
    if (::stat(file.path.c_str(), &st) == 0) return it->second = FontAvailability::Ready;
    // Served beside index.html under the file's own name.
    const std::string url = file.path.substr(file.path.rfind('/') + 1);
    emscripten_async_wget(url.c_str(), file.path.c_str(), &Fetched, &NotFetched);
    return FontAvailability::Loading;
}
