#pragma once
#include <memory>
#include <string>

#include "persistence/SaveLoadCommon.h"

// The file variant: the saved game is "Save.json" in the data directory, its backup
// "Save.json.bak" beside it.
class NewSaveLoad : public SaveLoadCommon {
public:
    static constexpr const char* kFileName = "Save.json";

    std::string path;  // full path of the save file, set when the component is created

protected:
    SaveKeeper* PrepareStore() override;

private:
    std::unique_ptr<FileSaveTextStore> files_;
    std::unique_ptr<SaveKeeper> saveKeeper_;
};
