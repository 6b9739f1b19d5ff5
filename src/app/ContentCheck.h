#pragma once
#include <string>

#include "core/CatCatalog.h"

class Scene;
class TranslationTable;

// The authored content a built screen relies on, checked before the game starts, so that a
// broken file stops the game with its name instead of showing blanks: every picture the
// screen names (its images, the cats' pictures) exists and is an SVG document with a size,
// and every phrase key its labels name has a text in English and the current language. Throws
// ContentError naming the first file at fault.
void CheckScreenContent(const Scene& scene, const CatCatalog& cats, const TranslationTable& table,
                        const std::string& contentDirectory);
