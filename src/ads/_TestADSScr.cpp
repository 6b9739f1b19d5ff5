/*
 * OpenThis copies index into the label before showing the object; later changes need reopening.
 */
#include "ads/_TestADSScr.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Label.h"

void _TestADSScr::OpenThis() {
    if (text) text->text = "ItypeOfAds - " + std::to_string(index);
    gameObject().SetActive(true);
}

void _TestADSScr::CloseThis() { gameObject().SetActive(false); }
