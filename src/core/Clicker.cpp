#include "core/Clicker.h"

double Clicker::glbScore = 0.0;
// (the rest of the economy core is being written)
void Clicker::OnClickMusicOff() {}
void Clicker::LangChanger() {}
void Clicker::SystemLangDetector() {}
void Clicker::Start() {}
void Clicker::Update() {}
void Clicker::ClickOnButton() {}
void Clicker::RealDpsCalc() {}
void Clicker::FelineGraceTimer() {}
void Clicker::PFPotTimer() {}
Routine Clicker::DpsPerSec() { co_return; }
Routine Clicker::FelineGraceTimerCour() { co_return; }
Routine Clicker::PFPotTimerCour() { co_return; }
double Clicker::ShownIncome() const { return 0.0; }
