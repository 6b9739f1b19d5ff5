#pragma once
#include "platform/Component.h"

class GameObject;

// One walker slot: hidden when it first starts; each time it is shown it steps to its
// parent (the starting point of the walks) and then walks left at `speed` until another
// object enters its trigger area, where it hides.
class CatWalkerPref : public Component {
public:
    float speed = 0.0f;  // world units per second

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;

private:
    GameObject* obj = nullptr;
    GameObject* parentObj = nullptr;
};
