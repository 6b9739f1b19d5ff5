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

// Finds the three faces. Throws std::runtime_error naming the missing family and the
// Debian package that provides it.
FontSet FindFonts();
