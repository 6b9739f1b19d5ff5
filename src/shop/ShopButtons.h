#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/NumberFormat.h"

class Cat1;
class GameObject;
class Image;
class Label;

// One row of the shop list; its object's name is the cat's roster index.
class ShopButtons : public Component {
public:
    std::string sprite;  // placeholder while the cat is not bought
    // Portrait image, name, level and output labels.
    std::array<GameObject*, 4> allElementButton{};
    Cat1* controlCat = nullptr;
    int nameOfButton = 0;
    std::string nameOfCat;
    GameObject* objThisButt = nullptr;
    std::string localPFS;
    std::string localLevel2;
    Image* allElementButton0Image = nullptr;
    Label* allElementButton1Text = nullptr;
    Label* allElementButton2Text = nullptr;
    Label* allElementButton3Text = nullptr;
    NumberFormat nfi;

    void Awake() override;
    void OnEnableTwo();
    void ButtonUpdate();
};
