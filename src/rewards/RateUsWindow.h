#pragma once
#include "platform/Component.h"

class PresentEveryTenMin;

// The rating prompt. Consent opens the store page and removes the window for good; a
// decline only closes it, so the prompt comes back ten minutes after the next start.
class RateUsWindow : public Component {
public:
    class PresentEveryTenMin* PresentEveryTenMin = nullptr;  // keeps the consent flag

    void OnEnable() override;
    void OnClickYes();
    void OnClickNo();
    void PresentBonusWinClose();

private:
    bool answered_ = false;  // one answer per opening
};
