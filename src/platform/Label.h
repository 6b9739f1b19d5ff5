#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

enum class FontFace { Latin, CJK };
enum class TextAlign { Left, Center, Right };

// Text drawn inside its object's rectangle. A label with a phrase key shows the text of
// that key in the current language and follows language changes.
class Label : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    FontFace font = FontFace::Latin;
    float fontSize = 32.0f;  // reference pixels
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = false;  // wrap words to the rectangle's width
    // Text too wide for its rectangle is drawn smaller, down to this size; what still does
    // not fit breaks onto more lines at this size (0: it only shrinks, as far as it must).
    float minFontSize = 0.0f;
    bool shadow = false;  // soft drop shadow, for text over pictures
    // With `shadow`: the shadow's colour all round the text, an outline that keeps it clear
    // of whatever is behind.
    bool outline = false;
    // Fades with the text's own alpha.
    Color shadowColor{0, 0, 0, 0.35f};
    std::string phraseKey;  // empty: the text is set by code

    void Awake() override;
    // Re-reads the phrase key, if any, from the translation table.
    void RefreshPhrase();
};
