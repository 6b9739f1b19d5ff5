/*
 * Returns the object to its parent's position on each showing, so one slot serves walk after walk,
 * and moves it by frame time to keep the pace independent of the frame rate.
 */
#include "shell/CatWalkerPref.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void CatWalkerPref::Start() { gameObject().SetActive(false); }

void CatWalkerPref::OnEnable() {
    obj = &gameObject();
    parentObj = obj->parent();
    if (parentObj) obj->SetWorldPosition(parentObj->WorldPosition());
}

void CatWalkerPref::Update() {
    if (obj) obj->Translate(Vec2{-1.0f, 0.0f} * (speed * static_cast<float>(scene().deltaTime())));
}

void CatWalkerPref::OnTriggerEnter(GameObject& /*other*/) { gameObject().SetActive(false); }
