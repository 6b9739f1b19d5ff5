#include "platform/PictureInfo.h"

#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "platform/TextFile.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The characters of `allowed` at `i` onwards (at least one), or empty.
std::string_view Run(std::string_view s, std::size_t& i, std::string_view allowed) {
    const std::size_t start = i;
    while (i < s.size() && allowed.find(s[i]) != std::string_view::npos) ++i;
    return s.substr(start, i - start);
}

void SkipBlanks(std::string_view s, std::size_t& i) {
    while (i < s.size() && IsBlank(s[i])) ++i;
}

// After `name` at `i`: = "  followed by the value's start.
bool OpensValue(std::string_view tag, std::size_t& i) {
    SkipBlanks(tag, i);
    if (i >= tag.size() || tag[i] != '=') return false;
    ++i;
    SkipBlanks(tag, i);
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
    ++i;
    SkipBlanks(tag, i);
    return true;
}

float Number(std::string_view digits) { return std::strtof(std::string(digits).c_str(), nullptr); }

// name="12.5..." with a blank before the name (so "stroke-width" is not "width").
std::optional<float> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsBlank(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        if (!OpensValue(tag, i)) continue;
        const std::string_view digits = Run(tag, i, "0123456789.");
        if (!digits.empty()) return Number(digits);
    }
    return std::nullopt;
}

// viewBox="x y width height": the width and height.
std::optional<Vec2> ViewBoxSize(std::string_view tag) {
    for (std::size_t at = tag.find("viewBox"); at != std::string_view::npos; at = tag.find("viewBox", at + 1)) {
        std::size_t i = at + 7;
        if (!OpensValue(tag, i)) continue;
        if (Run(tag, i, "-0123456789.").empty() || Run(tag, i, " \t\n\r\f\v,").empty()) continue;
        if (Run(tag, i, "-0123456789.").empty() || Run(tag, i, " \t\n\r\f\v,").empty()) continue;
        const std::string_view w = Run(tag, i, "0123456789.");
        if (w.empty() || Run(tag, i, " \t\n\r\f\v,").empty()) continue;
        const std::string_view h = Run(tag, i, "0123456789.");
        if (!h.empty()) return Vec2{Number(w), Number(h)};
    }
    return std::nullopt;
}

// The declared size in the opening <svg ...> tag of a document.
std::optional<Vec2> DeclaredSize(std::string_view text) {
    const auto start = text.find("<svg");
    const auto end = start == std::string_view::npos ? start : text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(start, end - start);
    const auto w = Attribute(tag, "width");
    const auto h = Attribute(tag, "height");
    if (w && h) return Vec2{*w, *h};
    return ViewBoxSize(tag);
}
}  // namespace

std::optional<Vec2> SvgNativeSize(const std::string& path) {
    static std::map<std::string, std::optional<Vec2>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<Vec2> result;
    if (const auto text = ReadTextFile(path)) result = DeclaredSize(*text);
    cache[path] = result;
    return result;
}

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EndsName(char c) { return IsSpace(c) || c == '/' || c == '>'; }

// Tag-level well-formedness: elements nest and close, comments, declarations and
// attribute values end. Returns the problem, or empty.
std::string XmlProblem(std::string_view text, std::string& root) {
    std::vector<std::string_view> open;
    std::size_t i = 0;
    const auto skipTo = [&](std::string_view end, const char* what) -> std::string {
        const std::size_t at = text.find(end, i);
        if (at == std::string_view::npos) return std::string("unterminated ") + what;
        i = at + end.size();
        return {};
    };
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        std::string problem;
        if (rest.starts_with("<?")) {
            problem = skipTo("?>", "processing instruction");
        } else if (rest.starts_with("<!--")) {
            problem = skipTo("-->", "comment");
        } else if (rest.starts_with("<![CDATA[")) {
            problem = skipTo("]]>", "character data");
        } else if (rest.starts_with("<!")) {
            problem = skipTo(">", "declaration");
        } else if (rest.starts_with("</")) {
            std::size_t end = i + 2;
            while (end < text.size() && !EndsName(text[end])) ++end;
            const std::string_view name = text.substr(i + 2, end - i - 2);
            if (open.empty() || open.back() != name)
                return "closing tag </" + std::string(name.substr(0, 40)) + "> without its element";
            open.pop_back();
            i = end;
            problem = skipTo(">", "closing tag");
        } else {
            std::size_t end = i + 1;
            while (end < text.size() && !EndsName(text[end])) ++end;
            const std::string_view name = text.substr(i + 1, end - i - 1);
            if (name.empty()) return "a '<' that starts no tag";
            if (open.empty() && !root.empty()) return "more than one root element";
            if (root.empty()) root = std::string(name.substr(0, 40));
            // Attributes up to the tag's end; quoted values may hold '>'.
            char quote = 0;
            std::size_t k = end;
            for (; k < text.size(); ++k) {
                const char c = text[k];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (k >= text.size()) return "unterminated tag <" + std::string(name.substr(0, 40)) + ">";
            if (text[k - 1] != '/') open.push_back(name);
            i = k + 1;
        }
        if (!problem.empty()) return problem;
    }
    if (!open.empty()) return "element <" + std::string(open.back().substr(0, 40)) + "> is never closed";
    if (root.empty()) return "no element at all";
    return {};
}
}  // namespace

std::string SvgProblem(const std::string& path) {
    const auto text = ReadTextFile(path);
    if (!text) return "missing or unreadable";
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) return "empty";
    std::string root;
    if (std::string problem = XmlProblem(*text, root); !problem.empty()) return "not a well-formed SVG document (" + problem + ")";
    if (root != "svg" && root != "svg:svg") return "not an SVG document (its root is <" + root + ">)";
    const auto size = DeclaredSize(*text);
    if (!size || !(size->x > 0) || !(size->y > 0)) return "declares no size (width and height, or a viewBox)";
    return {};
}
