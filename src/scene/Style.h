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
inline const Color kTextSoft = Color::Hex(0x8C6A4F);
inline const Color kTextOnAccent = Color::Hex(0xFFFFFF);
inline const Color kAccent = Color::Hex(0xF28C28);      // primary buttons
inline const Color kAccentDark = Color::Hex(0xC96A12);
inline const Color kTeal = Color::Hex(0x2BB3A8);        // secondary buttons, positive numbers
inline const Color kBar = Color::Hex(0x7A4A2A);         // menu bar
inline const Color kShade = Color{0.18f, 0.10f, 0.05f, 0.55f};  // behind modal windows

inline constexpr float kTitleSize = 44.0f;
inline constexpr float kBodySize = 30.0f;
inline constexpr float kSmallSize = 24.0f;
inline constexpr float kCorner = 28.0f;
}  // namespace style
