// The browser's side of a saved game in the player's hands: the page (SaveHandOver.lib.js)
// offers an export as a download and copies it, and asks for an import in a small dialog
// of its own, which answers through PurrfluxImportAnswer.
#include "platform/desktop/PageHandOver.h"

#include <emscripten.h>

#include <cstdlib>

extern "C" {
int PurrfluxOfferDownload(const char* fileName, const char* text);
int PurrfluxAskForImport(const char* title, const char* hint, const char* check, const char* cancel);
}

namespace {
// The dialog's answer until the game takes it.
std::optional<std::string> g_answer;
}  // namespace

// The page's answer, in memory it allocated for the game (freed here); null: no text.
extern "C" EMSCRIPTEN_KEEPALIVE void PurrfluxImportAnswer(char* text) {
    g_answer = text ? std::string(text) : std::string();
    std::free(text);
}

DeviceInfo::HandedOver PageOfferDownload(const std::string& fileName, const std::string& text) {
    const int done = PurrfluxOfferDownload(fileName.c_str(), text.c_str());
    return {(done & 1) != 0, (done & 2) != 0};
}

bool PageAskForImport(const DeviceInfo::ImportDialogTexts& texts) {
    g_answer.reset();
    return PurrfluxAskForImport(texts.title.c_str(), texts.hint.c_str(), texts.check.c_str(), texts.cancel.c_str()) !=
           0;
}

std::optional<std::string> PageTakeImportAnswer() {
    std::optional<std::string> answer = std::move(g_answer);
    g_answer.reset();
    return answer;
}
