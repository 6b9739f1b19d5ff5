#include "platform/PictureInfo.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {
std::optional<float> Attribute(const std::string& tag, const std::string& name) {
    const std::regex re("\\s" + name + "\\s*=\\s*[\"']\\s*([0-9.]+)");
    std::smatch m;
    if (std::regex_search(tag, m, re)) return std::stof(m[1].str());
    return std::nullopt;
}
}  // namespace

std::optional<Vec2> SvgNativeSize(const std::string& path) {
    static std::map<std::string, std::optional<Vec2>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<Vec2> result;
    std::ifstream in(path);
    if (in) {
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string text = buf.str();
        const auto start = text.find("<svg");
        const auto end = start == std::string::npos ? start : text.find('>', start);
        if (end != std::string::npos) {
            const std::string tag = text.substr(start, end - start);
            auto w = Attribute(tag, "width");
            auto h = Attribute(tag, "height");
            if (w && h) {
                result = Vec2{*w, *h};
            } else {
                std::smatch m;
                const std::regex vb("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
                if (std::regex_search(tag, m, vb)) result = Vec2{std::stof(m[1].str()), std::stof(m[2].str())};
            }
        }
    }
    cache[path] = result;
    return result;
}
