#pragma once
#include <optional>
#include <string>

#include "platform/Services.h"

// The page's own ways of handing a saved game to the player and back, in the browser
// (src/platform/web/PageHandOver.cpp, with its page side in SaveHandOver.lib.js): an export
// as a download and on the clipboard, an import from a chosen file or pasted text. The
// desktop has no page (PageHandOver.cpp here): each says so, and the game uses the
// clipboard and its export folder instead.
DeviceInfo::HandedOver PageOfferDownload(const std::string& fileName, const std::string& text);
bool PageAskForImport(const DeviceInfo::ImportDialogTexts& texts);
std::optional<std::string> PageTakeImportAnswer();
