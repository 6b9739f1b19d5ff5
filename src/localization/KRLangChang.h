#pragma once
#include "platform/Component.h"
#include "platform/Label.h"

// Puts the face of the current language on every label of the screen: the Chinese, Japanese
// and Korean face for those three languages, the Latin and Cyrillic one for the other seven.
class KRLangChang : public Component {
public:
    FontFace fontENG = FontFace::Latin;
    FontFace fontKR = FontFace::CJK;

    void Start() override;
    void LangChanger();
    // Every label, on hidden objects too: `fontKR` for 1, `fontENG` otherwise.
    void ChangeFont(int i);
};
