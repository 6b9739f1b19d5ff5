#pragma once
#include <array>
#include <string>

// The authored numbers and pictures of the sixteen cats, read from content/cats.json.
struct CatEntry {
    std::string id;        // short name used in picture file names, e.g. "biscuit"
    double dpsCat = 0.0;   // output per level per second
    double costCat = 0.0;  // first price
    double costMultipler = 1.0;
    double firstBonusCost = 0.0, secondBonusCost = 0.0, thirdBonusCost = 0.0, fourBonusCost = 0.0;
    int thirdBonusNeed = 0;
    int fourBonusNeed = 0;
    float speedWalkerCat = 0.0f;  // world units per second
    // Picture files below content/pictures.
    std::string sprite, spritePortrait, CatWalkPic, secretPicture;
};

using CatCatalog = std::array<CatEntry, 16>;

// Reads and checks the catalogue. Throws ContentError naming the file and the field
// (for example "cats.json: cats[3].costCat: expected a positive number").
CatCatalog LoadCatCatalog(const std::string& path);
