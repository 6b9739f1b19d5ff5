/*
 * Gathers the picture names and phrase keys that the scene's components and the cat catalogue use,
 * then looks each one up and throws a ContentError at the first that fails. Both collections map a
 * name to one object using it, so a shared picture or key is tested once per pass and the message
 * can still say where it is used. Pictures are tested before phrase keys.
 */
#include "app/ContentCheck.h"

#include <filesystem>
#include <map>
#include <set>

#include "core/Cat1.h"
#include "platform/ContentError.h"
#include "platform/Excerpt.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureInfo.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"

namespace {
// Picture file name -> the object (or cat) that names it, for the message.
using Named = std::map<std::string, std::string>;

// An empty name is skipped, so a field left empty is not an error. emplace keeps the first entry,
// so a picture named by several objects is reported with the first one added.
void Add(Named& names, const std::string& picture, const std::string& by) {
    if (!picture.empty()) names.emplace(picture, by);
}

void AddCat(Named& names, const Cat1& cat, const std::string& by) {
    for (const std::string* p :
         {&cat.sprite, &cat.spritePortrait, &cat.CatWalkPic, &cat.bonusPicture, &cat.bonusSprite1, &cat.bonusSprite2,
          &cat.bonusSprite3, &cat.bonusSprite4, &cat.lockedBonus1, &cat.lockedBonus2, &cat.lockedBonus3,
          &cat.lockedBonus4, &cat.boughtBonus1, &cat.boughtBonus2, &cat.boughtBonus3, &cat.boughtBonus4,
          &cat.bonusNonButt1, &cat.bonusNonButt2, &cat.bonusNonButt3})
        Add(names, *p, by);
}
}  // namespace

void CheckScreenContent(const Scene& scene, const CatCatalog& cats, const TranslationTable& table,
                        const std::string& contentDirectory) {
    Named pictures;
    std::map<std::string, std::string> phraseKeys;  // key -> the object whose label names it
    scene.ForEachObject([&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (const auto* image = dynamic_cast<const Image*>(c.get())) Add(pictures, image->picture, o.name());
            if (const auto* cat = dynamic_cast<const Cat1*>(c.get())) AddCat(pictures, *cat, o.name());
            if (const auto* label = dynamic_cast<const Label*>(c.get()); label && !label->phraseKey.empty())
                phraseKeys.emplace(label->phraseKey, o.name());
        }
    });
    // Added after the scene, so a picture used in both places is reported with its scene object.
    for (const CatEntry& cat : cats)
        for (const std::string* p : {&cat.sprite, &cat.spritePortrait, &cat.CatWalkPic, &cat.secretPicture})
            Add(pictures, *p, "cats.json (" + cat.id + ")");

    // The map runs in order of picture name, so which of several faults is reported first does not
    // depend on the scene's order.
    for (const auto& [picture, by] : pictures) {
        const std::string path = PicturePath(contentDirectory, picture);
        if (const std::string problem = SvgProblem(path); !problem.empty())
            throw ContentError(path + ": " + problem + " (the picture of " + Excerpt(by) + ")");
    }

    // English, which every key is written in first, and the language the screen shows now
    // (once its file is there: the languages arrive one by one).
    std::set<std::string> languages{"English"};
    // The set drops a repeat when the current language is English. A language the table does not
    // have is skipped, not reported.
    if (const auto current = table.CurrentLanguage(); current && table.HasLanguage(*current))
        languages.insert(*current);
    for (const std::string& language : languages) {
        const std::string file = (std::filesystem::path(contentDirectory) / "lang" / (language + ".json")).string();
        for (const auto& [key, by] : phraseKeys)
            if (!table.LookupIn(language, key))
                throw ContentError(file + ": no text for the phrase key " + Quoted(key) + " (the label of " +
                                   Excerpt(by) + ")");
    }
}
