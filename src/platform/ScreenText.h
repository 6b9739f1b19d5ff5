#pragma once
#include <string>

class Component;
class GameObject;

// The text of a phrase key in the current language; empty when the screen has no table.
std::string PhraseText(const Component& component, const std::string& key);

// A screen object's name read as a decimal number ("0".."15" for list rows, "1".."4" for
// bonus buttons); -1 when the name is not one.
int NameNumber(const GameObject& object);
