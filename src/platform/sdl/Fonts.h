#pragma once
#include <string>

// The font files the game draws with, found through fontconfig.
struct FontFile {
    std::string path;
    int index = 0;  // face index inside a collection (.ttc)
};

struct FontSet {
    FontFile latin;      // DejaVu Sans: Latin and Cyrillic
    FontFile latinBold;  // DejaVu Sans Bold
    FontFile cjk;        // WenQuanYi Micro Hei: Chinese, Japanese, Korean
};

enum class FontAvailability { Ready, Loading, Missing };

// Whether the face's file can be opened now. On the desktop it always can (FindFonts found
// it); in the browser a face left out of the first download starts downloading on the first
// ask and is Loading until it is in place, or Missing if it could not be had.
FontAvailability PrepareFontFile(const FontFile& file);

// Finds the three faces. Throws std::runtime_error naming the missing family and the
// Debian package that provides it.
FontSet FindFonts();
