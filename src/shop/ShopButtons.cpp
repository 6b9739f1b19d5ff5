/*
 * Fills one shop row from its cat's record. Awake finds the cat by name and keeps the row's
 * components; ButtonUpdate then rereads the phrases and rewrites the row on each call. Redrawing a
 * bought cat's row also refreshes dpsCatAfterBonuses in the record itself.
 */
#include "shop/ShopButtons.h"

#include "core/Cat1.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/ScreenText.h"

void ShopButtons::Awake() {
    nfi.groupSeparator = ",";
    nfi.decimalDigits = 0;
    // Object names count cats from 1 and row names from 0, so row "0" looks for "Cat1".
    nameOfButton = NameNumber(gameObject()) + 1;
    nameOfCat = "Cat" + std::to_string(nameOfButton);
    objThisButt = scene().Find(nameOfCat);
    controlCat = objThisButt ? objThisButt->GetComponent<Cat1>() : nullptr;
    allElementButton0Image = allElementButton[0] ? allElementButton[0]->GetComponent<Image>() : nullptr;
    allElementButton1Text = allElementButton[1] ? allElementButton[1]->GetComponent<Label>() : nullptr;
    allElementButton2Text = allElementButton[2] ? allElementButton[2]->GetComponent<Label>() : nullptr;
    allElementButton3Text = allElementButton[3] ? allElementButton[3]->GetComponent<Label>() : nullptr;
}

void ShopButtons::OnEnableTwo() { ButtonUpdate(); }

void ShopButtons::ButtonUpdate() {
    localPFS = PhraseText(*this, "DPS2");
    localLevel2 = PhraseText(*this, "Level2");
    // Without a record the labels keep the text they had.
    if (!controlCat) return;
    Cat1& cat = *controlCat;
    std::string picture, name, level, output;
    // Level 0 means not bought: the row then shows the placeholder picture and hides the name and
    // output.
    if (cat.levelCat != 0) {
        picture = cat.spritePortrait;
        // Phrase keys use the roster index, so the 1 added in Awake comes off again.
        name = PhraseText(*this, "CatLocal" + std::to_string(nameOfButton - 1));
        level = localLevel2 + std::to_string(cat.levelCat);
        cat.dpsCatAfterBonuses = cat.Output();
        output = nfi.Format(cat.dpsCatAfterBonuses) + localPFS;
    } else {
        picture = sprite;
        name = "???";
        level = localLevel2 + "0";
        output = "???";
    }
    if (allElementButton0Image) allElementButton0Image->picture = picture;
    if (allElementButton1Text) allElementButton1Text->text = name;
    if (allElementButton2Text) allElementButton2Text->text = level;
    if (allElementButton3Text) allElementButton3Text->text = output;
}
