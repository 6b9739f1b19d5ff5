/*
 * Checks how the store page's address is built from an identifier and handed to the device. The
 * first two tests cover the pure functions, valid and refused input; the last passes a recording
 * device and an error stream to Open and reads both afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "rewards/StorePage.h"

namespace {

class RecordingDevice : public DeviceInfo {
public:
    bool opens = true;
    std::vector<std::string> opened;
    std::string Language() const override { return "English"; }
    bool OpenUrl(const std::string& url) override {
        // Recorded before the result is returned, so a failed opening counts as an attempt too.
        opened.push_back(url);
        return opens;
    }
};

TEST(StorePage, TheAddressIsThePrefixAndTheIdentifierTheGameWasBuiltWith) {
    ASSERT_TRUE(store_page::IsValidIdentifier(store_page::Identifier())) << store_page::Identifier();
    EXPECT_EQ(store_page::UrlFor(store_page::Identifier()),
              "market://details?id=" + std::string(store_page::Identifier()));
    EXPECT_EQ(store_page::UrlFor("com.example.cats_2"), "market://details?id=com.example.cats_2");
}

TEST(StorePage, AnIdentifierWithAnyOtherCharacterOrShapeIsRefused) {
    // Position matters as well as character: "com.2game" starts a part with a digit and is
    // refused, while "com.example.cats_2" above has its digit later and passes.
    const char* refused[] = {
        // clang-format off
        "",               "com",              "com..game",     ".com.game",       "com.game.",
        "1com.game",      "com.2game",        "_com.game",     "com.ga me",       "com.game;reboot",
        "com.game&x=1",   "com/evil.game",    "com.game\n",    "com.g\xC3\xA4me", "com.game?id=other",
        "com.game#frag",  "com-game.app",     "com.game\\x",   "com.game%20",     "com.\"game\"",
        // clang-format on
    };
    for (const char* id : refused) {
        EXPECT_FALSE(store_page::IsValidIdentifier(id)) << id;
        EXPECT_EQ(store_page::UrlFor(id), std::nullopt) << id;
    }
}

TEST(StorePage, OpeningHandsTheDeviceTheAddressAndAFailureIsOneLine) {
    RecordingDevice device;
    std::ostringstream errors;
    store_page::Open(&device, errors);
    // Fatal, because opened[0] below would read past an empty vector.
    ASSERT_EQ(device.opened.size(), 1u);
    EXPECT_EQ(device.opened[0], *store_page::UrlFor(store_page::Identifier()));
    EXPECT_EQ(errors.str(), "");

    device.opens = false;
    store_page::Open(&device, errors);
    // The stream was still empty, so this equality also proves that just one line was written.
    EXPECT_EQ(errors.str(), "purrflux: could not open the store page " + device.opened[0] + "\n");

    // Emptied first, or the search below would find the previous failure's message.
    errors.str("");
    store_page::Open(nullptr, errors);  // no device service at all: said, and nothing else
    EXPECT_NE(errors.str().find("could not open the store page"), std::string::npos);
}

}  // namespace
