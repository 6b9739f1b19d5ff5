#include "scene/PersistenceScreen.h"

#include "persistence/NewSaveLoad.h"
#include "persistence/SaveLoad.h"
#include "platform/Scene.h"
#include "scene/ScreenBuild.h"

void PersistenceScreen::Author(ScreenBuild& build) {
    GameObject& object = build.scene.Create("SaveLoad", build.layers.logic);
    SaveLoadCommon* save = nullptr;
    if (build.options.store == SaveStoreKind::KeyValue)
        save = &object.AddComponent<SaveLoad>();
    else
        save = &object.AddComponent<NewSaveLoad>();
    build.persistence.saveObject = &object;
    build.persistence.save = save;
}

// Every piece whose state is saved hands the save component its references itself.
void PersistenceScreen::Wire(ScreenBuild&) {}
