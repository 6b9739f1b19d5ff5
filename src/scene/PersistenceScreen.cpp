#include "persistence/NewSaveLoad.h"
#include "persistence/SaveLoad.h"
#include "platform/Scene.h"
#include "scene/ScreenBuild.h"

// The save object comes last, so every reference it needs is authored already; it is
// active at load, so it restores the game before any component starts.
void BuildPersistence(ScreenBuild& build) {
    GameObject& object = build.scene.Create("SaveLoad");
    SaveLoadCommon* save = nullptr;
    if (build.store == SaveStoreKind::KeyValue)
        save = &object.AddComponent<SaveLoad>();
    else
        save = &object.AddComponent<NewSaveLoad>();
    save->mainclicker = build.clickerObject;
    save->allCats = build.catObjects;
    save->audioManagerPan = build.audioManager;
    save->musicOffButton = build.musicToggle;
    build.saveObject = &object;
}
