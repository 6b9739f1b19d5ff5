/*
 * Judges an imported text and, on the player's yes, puts it in place of the running game.
 * ShowCandidate keeps an accepted record in `candidate_` and shows its figures; a refusal clears
 * it and hides the yes button. OnClickYes hands the kept record to the save and then requests a
 * restart, while closing the window drops it.
 */
#include "shell/ImportWindow.h"

#include <iostream>

#include "persistence/SaveLoadCommon.h"
#include "persistence/SaveStorage.h"
#include "persistence/SaveTransfer.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Excerpt.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/ScreenText.h"
#include "shell/CloseWithClip.h"

void ImportWindow::ShowCandidate(const std::string& text) {
    // Exactly the load's judgement, its size limit included.
    SaveTextStore::Entry entry;
    entry.status = SaveTextStore::Entry::Present;
    entry.text = text;
    std::optional<SaveToFile> record;
    const std::string why = JudgeStoredEntry(entry, &record);
    // The record, not the reason text, decides: without one the window opens on a refusal, its
    // reason cut to kReasonBytes.
    if (!record) {
        ShowRefusal(PhraseText(*this, "ImportRefusedBecause") + Excerpt(why, kReasonBytes));
        return;
    }
    candidate_ = std::move(record);
    nfi.decimalDigits = 0;
    const SaveSummary summary = Summarize(*candidate_);
    if (balance) balance->text = PhraseText(*this, "ImportBalance") + nfi.Format(summary.balance) + " PF";
    if (cats) cats->text = PhraseText(*this, "ImportCats") + std::to_string(summary.catsBought) + "/16";
    if (achievements)
        achievements->text =
            PhraseText(*this, "ImportAchievements") + std::to_string(summary.achievementsClaimed) + "/45";
    if (note) note->text = PhraseText(*this, "ImportNote");
    if (title) title->text = PhraseText(*this, "ImportTitle");
    Open(true);
}

void ImportWindow::ShowRefusal(const std::string& why) {
    // Drops a candidate from an earlier import, so a yes cannot load it after this refusal.
    candidate_.reset();
    Refuse(why);
    Open(false);
}

void ImportWindow::Refuse(const std::string& why) {
    if (title) title->text = PhraseText(*this, "ImportRefusedTitle");
    for (Label* line : {balance, cats, achievements})
        if (line) line->text.clear();
    if (note) note->text = why;
}

void ImportWindow::Open(bool good) {
    if (yes) yes->gameObject().SetActive(good);
    // An open window has its texts and button updated in place, without replaying the opening
    // clip.
    if (gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    if (auto* player = gameObject().GetComponent<AnimationPlayer>()) player->Play("ImportOpen");
}

void ImportWindow::OnClickYes() {
    // Without a way to start again the game stays as it is.
    GameRestart* restart = scene().services().restart;
    // Checked before ReplaceGame, since a replaced save takes effect through the restart requested
    // at the end.
    if (!candidate_ || !save || !restart) return;
    const std::string why = save->ReplaceGame(*candidate_);
    if (!why.empty()) {
        // Nothing was replaced: the game carries on as it was.
        std::cerr << "purrflux: the import was not loaded: " << why << std::endl;
        // The window stays open with the reason, but the record is gone and yes is hidden, so
        // trying again takes a new import.
        candidate_.reset();
        Refuse(PhraseText(*this, "ImportNotLoaded") + Excerpt(why, kReasonBytes));
        if (yes) yes->gameObject().SetActive(false);
        return;
    }
    std::cerr << "purrflux: loaded the imported game; the one before is kept as the backup" << std::endl;
    restart->Request();
}

void ImportWindow::OnClickNo() {
    CloseWithClip(gameObject(), "ImportClose", [this] { HideWindow(); });
}

void ImportWindow::HideWindow() {
    candidate_.reset();
    gameObject().SetActive(false);
}
