#pragma once

// The reward codes an offer writes into DonatShop::typeOfAds before it asks ADManager for
// the rewarded video; the next finished video pays the pending one and writes kNone back.
// The field stays an int: these are its whole vocabulary.
namespace reward_code {
inline constexpr int kNone = 0;          // nothing pending
inline constexpr int kPot = 1;           // DonatShop::ClickOnPotPFReal
inline constexpr int kFelineGrace = 2;   // DonatShop::ClickOnFelineGraceReal
inline constexpr int kOfflineBonus = 3;  // BonusForAFK::OnClickYesReal, the bonus doubled
inline constexpr int kPresent = 4;       // PresentMoneyBonus::OnClickYesReal, the present doubled
}  // namespace reward_code
