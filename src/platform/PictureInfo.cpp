#include "platform/PictureInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// The opening of a document up to its root element: declarations, comments and a doctype
// are stepped over. Returns where the root's "<" is, or npos.
std::size_t RootStart(std::string_view head) {
    std::size_t i = head.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark
    for (;;) {
        while (i < head.size() && IsSpace(head[i])) ++i;
        if (i >= head.size() || head[i] != '<') return std::string_view::npos;
        const std::string_view rest = head.substr(i);
        std::string_view end;
        if (rest.starts_with("<?"))
            end = "?>";
        else if (rest.starts_with("<!--"))
            end = "-->";
        else if (rest.starts_with("<!"))
            end = ">";
        else
            return i;
        const std::size_t at = head.find(end, i);
        if (at == std::string_view::npos) return std::string_view::npos;
        i = at + end.size();
    }
}
}  // namespace

std::string SvgProblem(const std::string& path) {
    // The head and the tail of the file are enough to tell a picture from an empty, cut
    // short or foreign file, without reading the hundred pictures of a start whole.
    // Not blocking: a named pipe in a picture's place must not hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return "missing or unreadable";
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return "missing or unreadable (not a regular file)";
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    std::string head(std::min<std::size_t>(size, 8192), '\0'), tail(std::min<std::size_t>(size, 256), '\0');
    const bool read = ::pread(fd, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size()) &&
                      ::pread(fd, tail.data(), tail.size(), static_cast<off_t>(size - tail.size())) ==
                          static_cast<ssize_t>(tail.size());
    ::close(fd);
    if (!read) return "missing or unreadable";
    if (head.find_first_not_of(" \t\r\n") == std::string::npos &&
        tail.find_first_not_of(" \t\r\n") == std::string::npos)
        return "empty";
    const std::size_t root = RootStart(head);
    if (root == std::string::npos) return "not an SVG document (no element at its start)";
    std::size_t nameEnd = root + 1;
    while (nameEnd < head.size() && !IsSpace(head[nameEnd]) && head[nameEnd] != '>' && head[nameEnd] != '/') ++nameEnd;
    const std::string name = head.substr(root + 1, std::min<std::size_t>(nameEnd - root - 1, 40));
    if (name != "svg") return "not an SVG document (its root is <" + name + ">)";
    const std::size_t tagEnd = head.find('>', root);
    if (tagEnd == std::string::npos) return "not an SVG document (its <svg> tag does not end)";
    const auto declared = DeclaredSize(head);
    if (!declared || !(declared->x > 0) || !(declared->y > 0))
        return "declares no size (width and height, or a viewBox)";
    const std::size_t last = tail.find_last_not_of(" \t\r\n");
    const std::string_view ending = std::string_view(tail).substr(0, last + 1);
    // <svg .../> and nothing after it: an empty picture, but a whole one.
    const bool selfClosed = head[tagEnd - 1] == '/' && size <= head.size() &&
                            head.find_first_not_of(" \t\r\n", tagEnd + 1) == std::string::npos;
    if (!ending.ends_with("</svg>") && !selfClosed) return "cut short (it does not end with </svg>)";
    return {};
}
