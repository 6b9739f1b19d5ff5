#include "core/Clicker.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/TimeLabel.h"
#include "localization/Languages.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TranslationTable.h"
#include "rewards/DonatShop.h"

double Clicker::glbScore = 0.0;

namespace {

constexpr double kCeiling = 1e19;

void SetText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void Clicker::OnClickMusicOff() { musicIsOff = musicIsOff == 0 ? 1 : 0; }

void Clicker::LangChanger() {
    std::optional<std::string> current;
    if (auto* table = scene().services().translations) current = table->CurrentLanguage();
    if (current) {
        if (const LanguageInfo* language = FindLanguage(*current)) {
            localMoneyMeta = language->moneyPrefix;
            localDPSMeta = language->dpsPrefix;
        }
    }
    localMoney = localMoneyMeta;
    localDPS = localDPSMeta;
}

void Clicker::SystemLangDetector() {
    langChangeWas = 1;
    const Services& services = scene().services();
    if (!services.device || !services.translations) return;
    // A device language outside the ten leaves the current language as it is.
    if (const LanguageInfo* language = FindLanguage(services.device->Language()))
        services.translations->SetCurrentLanguage(std::string(language->name));
}

void Clicker::Start() {
    for (size_t i = 0; i < dpsPerClickPref.size(); ++i)
        dpsPerClickPrefText[i] = dpsPerClickPref[i] ? dpsPerClickPref[i]->GetComponent<Label>() : nullptr;
    if (langChangeWas == 1) SystemLangDetector();
    LangChanger();
    if (dpsPerClickMain == 0.0) dpsPerClickMain = 1.0;  // a first run: a tap pays 1
    dpsPerClick = 1.0;
    // scriptPFCShopPan (the catnip ladder on PFCShopPan) is looked up here once the ladder
    // is on the screen.
    donatShopPanelScript = ComponentOf<DonatShop>(donatShopPanel);
    if (donatShopPanelScript) {
        felineGraceText = ComponentOf<Label>(donatShopPanelScript->felineGraceButtonText);
        felineGraceButton = ComponentOf<Button>(donatShopPanelScript->felineGraceButton);
        pfPotText = ComponentOf<Label>(donatShopPanelScript->potPFButtonText);
        pfPotButton = ComponentOf<Button>(donatShopPanelScript->potPFButton);
    }
    nfi.groupSeparator = ",";
    nfi.decimalDigits = 0;
    StartCoroutine(DpsPerSec());
    // A count of 0 or less has nothing left to count (the loading brings saved counts into
    // their range).
    if (cooldownFelineGraceGeneral > 0) {
        StartCoroutine(FelineGraceTimerCour());
        if (felineGraceBonusPanel) felineGraceBonusPanel->SetActive(true);
    }
    if (cooldownPFPotGeneral > 0) StartCoroutine(PFPotTimerCour());
    RealDpsCalc();
    ShowAmount(moneyTab, balanceText_, localMoney, glbScore);
    tempoFinalRealAllCatsDps = ShownIncome();
    ShowAmount(dpsTab, incomeText_, localDPS, tempoFinalRealAllCatsDps);
}

Routine Clicker::DpsPerSec() {
    for (;;) {
        double x = finalRealAllCatsDps / 10.0;
        if (bonusFelineGraceIsActive == 1) x = x + x;
        glbScore = x + glbScore;
        if (glbScore >= kCeiling) glbScore = kCeiling;
        RealDpsCalc();
        ShowAmount(moneyTab, balanceText_, localMoney, glbScore);
        // The income shown is the one the last frame computed.
        ShowAmount(dpsTab, incomeText_, localDPS, tempoFinalRealAllCatsDps);
        co_await WaitSeconds{0.1};
    }
}

void Clicker::ShowAmount(Label* label, std::string& buffer, const std::string& prefix, double amount) {
    if (!label) return;
    buffer.assign(prefix);
    nfi.AppendTo(buffer, amount);
    label->text = buffer;  // reuses the label's storage when it is large enough
}

void Clicker::Update() { tempoFinalRealAllCatsDps = ShownIncome(); }

double Clicker::ShownIncome() const {
    double v = finalRealAllCatsDps;
    if (bonusFelineGraceIsActive == 1) v = v + v;
    if (v >= kCeiling) v = kCeiling;
    return v;
}

void Clicker::ClickOnButton() {
    // The share of the income uses the undoubled total, boost or not.
    procentageDps = finalRealAllCatsDps * 3.0 / 100.0;
    const double m = dpsPerClickMain;
    const int n = dpsPerClickMult;
    if (n != 0) {
        dpsPerClickTemp = m * 1.2 - m;
        dpsPerClickTemp2 = dpsPerClickTemp * static_cast<double>(n);
        dpsPerClick = (m + dpsPerClickTemp2) + procentageDps;
    } else {
        dpsPerClick = m + procentageDps;
    }
    glbScore = glbScore + dpsPerClick;  // the next income step caps it
    // The count stops at the largest int rather than overflowing (only an edited save gets there).
    if (allClicks < std::numeric_limits<int>::max()) allClicks = allClicks + 1;
    if (AhievButtons* ladder = scriptPFCShopPan) {
        for (int* taps : {&ladder->needTapsFor2Button, &ladder->needTapsFor3Button, &ladder->needTapsFor4Button,
                          &ladder->needTapsFor5Button, &ladder->needTapsFor6Button, &ladder->needTapsFor7Button})
            if (*taps > 0) *taps = *taps - 1;
    }

    const std::string shown = "+" + nfi.Format(dpsPerClick);
    for (Label* label : dpsPerClickPrefText)
        if (label) label->text = shown;

    const int k = nextPerClickSpawn;
    if (k >= 0 && k < 15) {
        if (GameObject* next = dpsPerClickPref[static_cast<size_t>(k)]) next->SetActive(true);
        if (GameObject* after = dpsPerClickPref[static_cast<size_t>((k + 1) % 15)]) after->SetActive(false);
    }
    nextPerClickSpawn = k + 1 >= 15 ? 0 : k + 1;
    if (donatShopPanelScript) donatShopPanelScript->TotalTapsUpdate();
}

void Clicker::RealDpsCalc() {
    // The records are looked up once; the authored objects are checked at one go.
    std::uintptr_t moved = missingCats_ ? 1 : 0;
    for (size_t i = 0; i < allCats.size(); ++i)
        moved |= reinterpret_cast<std::uintptr_t>(catObjects_[i]) ^ reinterpret_cast<std::uintptr_t>(allCats[i]);
    if (moved != 0) [[unlikely]]
        LookUpCats();
    // Summed in a local, in the same order: the fields are written once, at the end.
    double total = 0.0;
    for (Cat1* cat : catRecords_) {
        if (!cat) continue;
        const double output = cat->Output();
        cat->dpsCatAfterBonuses = output;
        total += output;
    }
    controlCat = catRecords_[15];  // the scratch field ends on the last cat, as the loop left it
    // Only the finished sum is capped; each cat keeps its own output.
    finalRealAllCatsDps = total >= kCeiling ? kCeiling : total;
}

void Clicker::LookUpCats() {
    missingCats_ = false;
    for (size_t i = 0; i < allCats.size(); ++i) {
        catObjects_[i] = allCats[i];
        catRecords_[i] = ComponentOf<Cat1>(allCats[i]);
        // An object without its record yet is looked at again next time.
        if (allCats[i] && !catRecords_[i]) missingCats_ = true;
    }
}

void Clicker::FelineGraceTimer() {
    bonusFelineGraceIsActive = 1;
    cooldownFelineGraceGeneral = 7200;
    cooldownFelineGraceSec = 59;
    cooldownFelineGraceMin = 59;
    cooldownFelineGraceHour = 1;
    StartCoroutine(FelineGraceTimerCour());
}

Routine Clicker::FelineGraceTimerCour() {
    // A newer boost countdown replaces this one instead of counting down alongside it.
    const int run = ++graceRun_;
    bonusFelineGraceIsActive = 1;  // resumes the doubling of a saved boost
    for (;;) {
        if (cooldownFelineGraceGeneral != 0) {
            SetText(felineGraceText,
                    BoostTimeLabel(cooldownFelineGraceHour, cooldownFelineGraceMin, cooldownFelineGraceSec));
            --cooldownFelineGraceGeneral;
            --cooldownFelineGraceSec;
            if (cooldownFelineGraceSec == 0) {
                if (cooldownFelineGraceMin != 0) {
                    --cooldownFelineGraceMin;
                    cooldownFelineGraceSec = 60;
                } else if (cooldownFelineGraceHour != 0) {
                    --cooldownFelineGraceHour;
                    cooldownFelineGraceMin = 59;
                    cooldownFelineGraceSec = 60;
                }
            }
            if (cooldownFelineGraceGeneral == 0) {
                if (donatShopPanelScript) SetText(felineGraceText, donatShopPanelScript->felineGraceButtonText2);
                if (felineGraceButton) felineGraceButton->interactable = true;
                bonusFelineGraceIsActive = 0;
                co_return;
            }
        }
        co_await WaitSeconds{1.0};
        if (run != graceRun_) co_return;
    }
}

void Clicker::PFPotTimer() {
    cooldownPFPotGeneral = 420;
    cooldownPFPotSec = 59;
    cooldownPFPotMin = 6;
    StartCoroutine(PFPotTimerCour());
}

Routine Clicker::PFPotTimerCour() {
    const int run = ++potRun_;
    for (;;) {
        if (cooldownPFPotGeneral != 0) {
            SetText(pfPotText, PotTimeLabel(cooldownPFPotMin, cooldownPFPotSec));
            --cooldownPFPotGeneral;
            --cooldownPFPotSec;
            if (cooldownPFPotSec == 0 && cooldownPFPotMin != 0) {
                --cooldownPFPotMin;
                cooldownPFPotSec = 60;
            }
            if (cooldownPFPotGeneral == 0) {
                // The same idle caption as the boost button's.
                if (donatShopPanelScript) SetText(pfPotText, donatShopPanelScript->felineGraceButtonText2);
                if (pfPotButton) pfPotButton->interactable = true;
                co_return;
            }
        }
        co_await WaitSeconds{1.0};
        if (run != potRun_) co_return;
    }
}
