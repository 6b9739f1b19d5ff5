/*
 * Asks before a new game and carries it out. Open shows the question; yes has the save set the
 * stored game aside and then requests a restart, while no plays the closing clip.
 */
#include "shell/ResetWindow.h"

#include <exception>
#include <iostream>

#include "persistence/SaveLoadCommon.h"
#include "platform/AnimationPlayer.h"
#include "platform/Excerpt.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/ScreenText.h"
#include "shell/CloseWithClip.h"

void ResetWindow::Open() {
    // Written on each opening, so a failure message from an earlier try is replaced by the
    // question.
    if (note) note->text = PhraseText(*this, "ResetText");
    if (gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    if (auto* player = gameObject().GetComponent<AnimationPlayer>()) player->Play("ResetOpen");
}

void ResetWindow::OnClickYes() {
    // Without a way to start again the game stays as it is.
    GameRestart* restart = scene().services().restart;
    if (!save || !restart) return;
    std::string where;
    try {
        where = save->SetAsideForNewGame();
    } catch (const std::exception& e) {
        // The game carries on and goes on saving as before.
        std::cerr << "purrflux: no new game: " << e.what() << std::endl;
        if (note) note->text = PhraseText(*this, "ResetFailed") + Excerpt(e.what(), 70);
        return;
    }
    std::cerr << "purrflux: starting a new game"
              << (where.empty() ? std::string() : "; the saved game is kept as " + where) << std::endl;
    restart->Request();
}

void ResetWindow::OnClickNo() {
    CloseWithClip(gameObject(), "ResetClose", [this] { HideWindow(); });
}

void ResetWindow::HideWindow() { gameObject().SetActive(false); }
