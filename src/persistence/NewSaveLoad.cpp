/*
 * Builds a file store in the data directory and a SaveKeeper on top of it, keeps ownership of both
 * and lends the keeper to the base class.
 */
#include "persistence/NewSaveLoad.h"

#include <filesystem>

#include "platform/Scene.h"

SaveKeeper* NewSaveLoad::PrepareStore() {
    const std::string& directory = scene().services().dataDirectory;
    path = (std::filesystem::path(directory) / kFileName).string();
    files_ = std::make_unique<FileSaveTextStore>(directory);
    saveKeeper_ = std::make_unique<SaveKeeper>(*files_, kFileName, scene().services().clock);
    return saveKeeper_.get();
}
