#pragma once
#include "platform/Component.h"

class GameObject;

// The first-run tutorial: eight steps of two figures with speech bubbles, text panels and
// illustration screens, advanced by a tap anywhere on it. The eighth tap ends it for good;
// the saved flag keeps a finished tutorial from ever showing again.
class TutorialMain : public Component {
public:
    int numbetSplashScreen = 0;  // the current step; not saved, so an unfinished tutorial starts over
    int allTutIsCompl = 0;       // restored and saved by the persistence component
    GameObject* tutorialMain = nullptr;
    GameObject* firstText = nullptr;
    GameObject* secondText = nullptr;
    GameObject* ThirdText = nullptr;  // left wholly to the authored screens
    GameObject* FourText = nullptr;
    GameObject* FiveText = nullptr;
    GameObject* SixText = nullptr;
    GameObject* SevenText = nullptr;
    GameObject* EigthText = nullptr;
    GameObject* NineText = nullptr;
    GameObject* SecondScreen = nullptr;
    GameObject* ThirdScreen = nullptr;
    GameObject* FourScreen = nullptr;
    GameObject* FiveScreen = nullptr;
    GameObject* LeftBubble = nullptr;
    GameObject* RightBubble = nullptr;
    GameObject* Girl1 = nullptr;
    GameObject* Girl2 = nullptr;
    GameObject* ObjectToDestroy = nullptr;  // removed for good when the tutorial is over

    static constexpr int kLastStep = 8;

    void Start() override;
    void OnClickTutorial();
    void SwitchSplash();

private:
    void Finish();
};
