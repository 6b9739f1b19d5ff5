/*
 * Turns text of unknown content and length into short quotes fit for an error message. Excerpt
 * walks the input one UTF-8 character at a time and does the cutting and replacing; Quoted wraps
 * its result and OneLine prepares its input. JsonErrorLine works apart from them, on the shape of
 * the parser's message.
 */
#include "platform/Excerpt.h"

namespace {
// The length of the UTF-8 character starting at `text[i]`, or 0 when none starts there.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4;
    else
        return 0;
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    return length;
}
}  // namespace

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = CharacterLength(text, i);
        const std::size_t shown = length == 0 ? 1 : length;
        // Stops before a character that would not fit, so none is split: with maxBytes 4, "abcé"
        // gives "abc...". The dots come on top of maxBytes.
        if (out.size() + shown > maxBytes) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (length == 0 || c < 0x20 || c == 0x7f) {
            out += '?';
            i += 1;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string Quoted(std::string_view text, std::size_t maxBytes) { return "'" + Excerpt(text, maxBytes) + "'"; }

std::string OneLine(std::string_view message, std::size_t maxBytes) {
    std::string line(message);
    // Done before Excerpt, which would show these as '?'.
    for (char& c : line)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return Excerpt(line, maxBytes);
}

std::string JsonErrorLine(std::string what) {
    if (auto close = what.find("] "); what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        what.erase(0, close + 2);
    constexpr std::string_view kQuote = "; last read: '";
    constexpr std::size_t kKeep = 40;
    const std::size_t at = what.find(kQuote);
    if (at == std::string::npos) return what;
    std::string excerpt = what.substr(at + kQuote.size());
    // The parser's closing quote goes, since the return adds one.
    if (!excerpt.empty() && excerpt.back() == '\'') excerpt.pop_back();
    const bool cut = excerpt.size() > kKeep;
    if (cut) excerpt.resize(kKeep);
    // Whether char is signed or not, bytes from 0x80 up meet one of the two tests, so a character
    // halved by the cut leaves only '?'.
    for (char& c : excerpt)
        if (c < 0x20 || c > 0x7e) c = '?';
    what.resize(at);
    return what + std::string(kQuote) + excerpt + (cut ? "'..." : "'");
}
