#pragma once
#include <optional>
#include <string>

#include "persistence/SaveToFile.h"
#include "platform/Component.h"
#include "platform/NumberFormat.h"

class Button;
class GameObject;
class Label;
class SaveLoadCommon;

// The window an import opens: a record that passed the load's checks is shown (balance,
// cats, achievements) with a choice to load it in place of the game or not; a refused one
// only says why, in one short line. Loading it keeps the game as it is now as the backup and
// starts the game again from the record, as at a launch.
class ImportWindow : public Component {
public:
    // Authored references.
    Label* title = nullptr;
    Label* balance = nullptr;
    Label* cats = nullptr;
    Label* achievements = nullptr;
    Label* note = nullptr;  // what loading does, or why the record is refused
    Button* yes = nullptr;
    SaveLoadCommon* save = nullptr;

    // The longest reason shown, in bytes: one line of the card.
    static constexpr std::size_t kReasonBytes = 70;

    // Checks `text` as a stored record is checked at load, then opens the window on it.
    void ShowCandidate(const std::string& text);
    // Opens the window on a refusal: `why` is shown as it is.
    void ShowRefusal(const std::string& why);

    // Invoked from the screen.
    void OnClickYes();
    void OnClickNo();
    void HideWindow();  // the end of "ImportClose"

    const std::optional<SaveToFile>& candidate() const { return candidate_; }

private:
    void Open(bool good);
    void Refuse(const std::string& why);

    std::optional<SaveToFile> candidate_;
    NumberFormat nfi;
};
