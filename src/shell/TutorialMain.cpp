/*
 * Steps through the tutorial one press at a time. Each press raises the counter, and SwitchSplash
 * turns off the objects of the step before and turns on those of the new one. The last step marks
 * the tutorial complete and calls Finish, which Start also calls when it was already completed.
 */
#include "shell/TutorialMain.h"

#include <initializer_list>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {
void SetAll(std::initializer_list<GameObject*> objects, bool active) {
    for (GameObject* o : objects)
        if (o) o->SetActive(active);
}
}  // namespace

void TutorialMain::Start() {
    numbetSplashScreen = 0;
    if (allTutIsCompl == 1) Finish();
}

void TutorialMain::OnClickTutorial() {
    // Past the last step nothing happens any more; the count stops there instead of growing.
    if (numbetSplashScreen > kLastStep) return;
    ++numbetSplashScreen;
    SwitchSplash();
}

void TutorialMain::SwitchSplash() {
    // Steps build on each other: secondText, shown at step 1, is switched off only at step 5, so
    // none can be skipped.
    switch (numbetSplashScreen) {
        case 1:
            SetAll({firstText}, false);
            SetAll({secondText, SecondScreen}, true);
            break;
        case 2:
            SetAll({LeftBubble, Girl1, SecondScreen}, false);
            SetAll({RightBubble, Girl2, ThirdScreen}, true);
            break;
        case 3:
            SetAll({FourText}, false);
            SetAll({FiveText}, true);
            break;
        case 4:
            SetAll({FiveText, ThirdScreen}, false);
            SetAll({SixText, FourScreen}, true);
            break;
        case 5:
            SetAll({Girl2, RightBubble, secondText, SecondScreen, FourScreen}, false);
            SetAll({Girl1, LeftBubble, SevenText, FiveScreen}, true);
            break;
        case 6:
            SetAll({SevenText}, false);
            SetAll({EigthText}, true);
            break;
        case 7:
            SetAll({FiveScreen, EigthText}, false);
            SetAll({NineText}, true);
            break;
        case kLastStep:
            allTutIsCompl = 1;
            Finish();
            break;
        default: break;
    }
}

void TutorialMain::Finish() {
    if (tutorialMain) tutorialMain->SetActive(false);
    if (ObjectToDestroy) scene().Destroy(*ObjectToDestroy);
}
