// The ten phrase files as authored content: each holds exactly the English file's keys, says
// something wherever English does, is valid UTF-8, and can be drawn by the face its language
// is shown in.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localization/Languages.h"
#include "platform/sdl/Fonts.h"

namespace {

const std::string kLangDir = std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/lang/";

// Binary mode keeps the bytes as stored, which the UTF-8 check needs. A file that cannot be opened
// gives an empty string and no error, so a caller has to look for that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code points of strict UTF-8 text (no overlong forms, surrogates or values past
// U+10FFFF), or nullopt when it is not.
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        // Through unsigned char, because a plain char may be signed and a byte such as 0xC3 would
        // then compare below 0x80.
        const auto b = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t cp = b;
        if (b >= 0x80) {
            // The high bits of the lead byte tell how many bytes follow, and the rest start the
            // value: 0xC3 announces one more byte and gives 3, and a following 0xA4 makes (3 << 6)
            // | 0x24 = 0xE4, the letter ä.
            if ((b >> 5) == 0x6) {
                extra = 1;
                cp = b & 0x1F;
            } else if ((b >> 4) == 0xE) {
                extra = 2;
                cp = b & 0x0F;
            } else if ((b >> 3) == 0x1E) {
                extra = 3;
                cp = b & 0x07;
            } else {
                // A continuation byte with no lead before it, or a byte from 0xF8 up.
                return std::nullopt;
            }
        }
        // The last byte of the sequence must lie inside the text. A lone 0xC3 has i + extra = 1
        // with size 1 and is refused before text[i + k] is read; the added 1 lets single bytes
        // pass.
        if (i + extra >= text.size() + (extra == 0 ? 1 : 0)) return std::nullopt;
        for (size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        // The smallest value that needs that many extra bytes; anything lower is an overlong form.
        // 0xC0 0xAF decodes to 0x2F, below 0x80.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Malformed or empty text makes parse throw, which fails the running test.
nlohmann::json Load(std::string_view language) {
    return nlohmann::json::parse(ReadFile(kLangDir + std::string(language) + ".json"));
}

TEST(LanguageFilesTest, EveryFileIsUtf8AndHoldsExactlyTheEnglishKeysWithText) {
    const auto english = Load("English");
    std::set<std::string> keys;
    for (const auto& [key, value] : english.items()) keys.insert(key);
    for (const auto& language : kLanguages) {
        const std::string raw = ReadFile(kLangDir + std::string(language.name) + ".json");
        // Stops here, since parsing an empty text in Load would throw without naming the language.
        ASSERT_FALSE(raw.empty()) << language.name << ".json is missing";
        EXPECT_TRUE(DecodeUtf8(raw).has_value()) << language.name << ".json is not valid UTF-8";
        const auto file = Load(language.name);
        std::set<std::string> own;
        for (const auto& [key, value] : file.items()) {
            own.insert(key);
            ASSERT_TRUE(value.is_string()) << language.name << ": " << key;
            // An extra key has no English entry to look up, and indexing a const json object by an
            // absent key is not allowed; the set comparison below reports it.
            if (!english.contains(key)) continue;
            if (!english[key].get<std::string>().empty()) {
                EXPECT_FALSE(value.get<std::string>().empty()) << language.name << ": " << key << " is empty";
            }
        }
        for (const auto& key : keys) EXPECT_TRUE(own.count(key)) << language.name << " lacks " << key;
        for (const auto& key : own)
            EXPECT_TRUE(keys.count(key)) << language.name << " has " << key << ", which English does not";
        // The prefixes the economy core shows at start and after a language press agree.
        EXPECT_EQ(file.value("MoneyLocale", ""), language.moneyPrefix) << language.name;
        EXPECT_EQ(file.value("DPSLocale", ""), language.dpsPrefix) << language.name;
    }
}

TEST(LanguageFilesTest, StrictUtf8DecoderRejectsBrokenText) {
    EXPECT_TRUE(DecodeUtf8("Kätzchen 猫 😺").has_value());
    // In order: a lead byte cut off, an overlong slash, the surrogate U+D800, 0x110000 just past
    // the end, and a stray continuation byte.
    for (const std::string& bad : {std::string("\xC3"), std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
                                   std::string("\xF4\x90\x80\x80"), std::string("a\x80")})
        EXPECT_FALSE(DecodeUtf8(bad).has_value()) << bad.size();
}

TEST(LanguageFilesTest, EveryGlyphIsInTheFaceThatDrawsItsLanguage) {
    const FontSet fonts = FindFonts();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    struct Face {
        const char* name;
        TTF_Font* font;
    };
    auto open = [](const FontFile& f) { return TTF_OpenFontIndex(f.path.c_str(), 24, f.index); };
    // Labels in the Latin languages are drawn regular or bold; the CJK face has one cut.
    const std::vector<Face> latin{{"DejaVu Sans", open(fonts.latin)}, {"DejaVu Sans Bold", open(fonts.latinBold)}};
    const std::vector<Face> cjk{{"WenQuanYi Micro Hei", open(fonts.cjk)}};
    for (const auto* faces : {&latin, &cjk})
        for (const auto& face : *faces) ASSERT_NE(face.font, nullptr) << face.name << ": " << TTF_GetError();

    for (const auto& language : kLanguages) {
        const auto& faces = language.face == FontFace::CJK ? cjk : latin;
        const auto file = Load(language.name);
        for (const auto& [key, value] : file.items()) {
            const auto points = DecodeUtf8(value.get<std::string>());
            ASSERT_TRUE(points.has_value());
            for (char32_t cp : *points)
                for (const auto& face : faces) {
                    if (cp == U'\n') continue;  // a line break, not a glyph
                    // The 32-bit call takes a whole code point; the plain one is limited to 16
                    // bits and could not ask about 😺.
                    EXPECT_TRUE(TTF_GlyphIsProvided32(face.font, cp))
                        << language.name << ": " << key << " has U+" << std::hex << static_cast<std::uint32_t>(cp)
                        << ", which " << face.name << " cannot draw";
                }
        }
    }
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (const auto* faces : {&latin, &cjk})
        for (const auto& face : *faces) TTF_CloseFont(face.font);
    TTF_Quit();
}

}  // namespace
