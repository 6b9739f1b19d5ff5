#pragma once
#include "platform/Math.h"

// The game's palette and type sizes: warm creams and oranges, chocolate text, a teal accent.
namespace style {
inline const Color kBackdropTop = Color::Hex(0xFFE3B8);
inline const Color kBackdropBottom = Color::Hex(0xFFC98B);
inline const Color kPanel = Color::Hex(0xFFF6E6);
inline const Color kPanelEdge = Color::Hex(0xE39A4F);
inline const Color kCard = Color::Hex(0xFFFFFF);
inline const Color kCardEdge = Color::Hex(0xF0C48E);
inline const Color kText = Color::Hex(0x5A3A22);
// Text reads at 4.5:1 or better on the cards, the cream panels and the greyed locked rows.
inline const Color kTextSoft = Color::Hex(0x6E4F36);
inline const Color kTextOnAccent = Color::Hex(0xFFFFFF);  // on the dark bar and its buttons
inline const Color kTextOnOrange = Color::Hex(0x3D2410);  // on the orange buttons
inline const Color kAccent = Color::Hex(0xF28C28);        // primary buttons
inline const Color kAccentDark = Color::Hex(0xC96A12);
inline const Color kPriceText = Color::Hex(0x8A4A0C);   // prices and costs
inline const Color kTeal = Color::Hex(0x2BB3A8);        // secondary buttons, rings, accents
inline const Color kTealText = Color::Hex(0x0B625B);    // income and output amounts
inline const Color kTealButton = Color::Hex(0x0E7C73);  // teal buttons under white captions
inline const Color kTealButtonTop = Color::Hex(0x0F8077);
inline const Color kBar = Color::Hex(0x7A4A2A);                 // menu bar
inline const Color kShade = Color{0.18f, 0.10f, 0.05f, 0.55f};  // behind modal windows

inline constexpr float kTitleSize = 44.0f;
inline constexpr float kBodySize = 30.0f;
inline constexpr float kSmallSize = 24.0f;
inline constexpr float kCorner = 28.0f;
// Amounts may shrink to fit their box down to this size, then take a second line: digits
// stay at least 12 px tall on a 540-px-wide screen.
inline constexpr float kSmallestAmountSize = 22.0f;
}  // namespace style
