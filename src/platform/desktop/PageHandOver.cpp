/*
 * Answers each request at once with a default, false or empty result.
 */
#include "platform/desktop/PageHandOver.h"

DeviceInfo::HandedOver PageOfferDownload(const std::string&, const std::string&) { return {}; }

bool PageAskForImport(const DeviceInfo::ImportDialogTexts&) { return false; }

std::optional<std::string> PageTakeImportAnswer() { return std::nullopt; }
