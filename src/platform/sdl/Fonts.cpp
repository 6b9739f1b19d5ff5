/*
 * Looks up three font faces through fontconfig and returns their file paths and face indexes.
 * FindFonts loads a configuration and passes it to Require for each face; Require turns a failed
 * Match into an exception, so a returned set is always complete.
 */
#include "platform/sdl/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <optional>
#include <stdexcept>

namespace {
// fontconfig always answers with some substitute; only an exact family match counts.
std::optional<FontFile> Match(FcConfig* config, const char* family, int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to run before FcFontMatch, which expects a pattern completed by
    // them.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FontFile> found;
    bool familyMatches = false;
    FcChar8* name = nullptr;
    // A font may carry several family names, for instance in different languages, so any one of
    // them may match.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) familyMatches = true;
    int matchedWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight);
    // Only a bold request checks the weight: asked for bold (200), a family that has just a
    // regular face (80) is refused rather than passed off as bold.
    const bool weightMatches = weight < FC_WEIGHT_BOLD || matchedWeight >= FC_WEIGHT_BOLD;
    FcChar8* file = nullptr;
    if (familyMatches && weightMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FontFile f;
        // The string belongs to the match pattern, so it is copied before the pattern is
        // destroyed.
        f.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &f.index);
        found = f;
    }
    FcPatternDestroy(match);
    return found;
}

FontFile Require(FcConfig* config, const char* family, int weight, const char* style, const char* package) {
    if (auto f = Match(config, family, weight)) return *f;
    throw std::runtime_error(std::string("font \"") + family + "\" (" + style +
                             ") not found; install the Debian package " + package);
}
}  // namespace

FontAvailability PrepareFontFile(const FontFile&) { return FontAvailability::Ready; }

FontSet FindFonts() {
    // A configuration of our own, released when done: fontconfig keeps nothing behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw std::runtime_error("fontconfig could not be initialised");
    FontSet set;
    try {
        set.latin = Require(config, "DejaVu Sans", FC_WEIGHT_REGULAR, "regular", "fonts-dejavu-core");
        set.latinBold = Require(config, "DejaVu Sans", FC_WEIGHT_BOLD, "bold", "fonts-dejavu-core");
        set.cjk = Require(config, "WenQuanYi Micro Hei", FC_WEIGHT_REGULAR, "regular", "fonts-wqy-microhei");
    } catch (...) {
        // The configuration is a plain pointer and has to be released by hand when Require throws.
        FcConfigDestroy(config);
        throw;
    }
    FcConfigDestroy(config);
    return set;
}
