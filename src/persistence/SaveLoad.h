#pragma once
#include <memory>
#include <string>

#include "persistence/SaveLoadCommon.h"

class KeyValueStore;
class SqliteKeyValueStore;

// The key-value variant: the saved game is the string under "SV", its backup under
// "SV.bak". It uses the screen's key-value store, or else opens the SQLite database
// kDatabaseName in the data directory itself.
class SaveLoad : public SaveLoadCommon {
public:
    static constexpr const char* kKey = "SV";
    static constexpr const char* kDatabaseName = "purrflux.sqlite3";

    SaveLoad();
    ~SaveLoad() override;

protected:
    SaveKeeper* PrepareStore() override;

private:
    std::unique_ptr<SqliteKeyValueStore> ownStore_;
    std::unique_ptr<KeyValueSaveTextStore> entries_;
    std::unique_ptr<SaveKeeper> saveKeeper_;
};

// Opens the database at `path`. A file that is not a database or is damaged is moved
// aside as "<path>.corrupt-<stamp>" (with its journal) and a new one is made; `report`
// then says so. Throws SqliteError when no database can be opened.
std::unique_ptr<SqliteKeyValueStore> OpenKeepingDamaged(const std::string& path, const LocalClock* clock,
                                                        std::string& report);
