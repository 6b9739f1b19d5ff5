/*
 * Copies the Clicker's boost countdown into a label on each update and switches its own object off
 * once the count has run down.
 */
#include "core/FelineGraceBonus.h"

#include "core/Clicker.h"
#include "core/TimeLabel.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

void FelineGraceBonus::Start() {
    mainScript = ComponentOf<Clicker>(mainclicker);
    text = ComponentOf<Label>(felineGraceBonusText);
}

void FelineGraceBonus::Update() {
    // Without a Clicker nothing is written or hidden.
    if (!mainScript) return;
    if (text)
        text->text = BoostTimeLabel(mainScript->cooldownFelineGraceHour, mainScript->cooldownFelineGraceMin,
                                    mainScript->cooldownFelineGraceSec);
    if (mainScript->cooldownFelineGraceGeneral <= 0) gameObject().SetActive(false);
}
