#pragma once
#include <optional>
#include <string>

#include "platform/Math.h"

// Where a picture named in an Image lives: below the content directory's pictures/.
inline std::string PicturePath(const std::string& contentDirectory, const std::string& picture) {
    return contentDirectory + "/pictures/" + picture;
}

// The declared size (width/height attributes, else the viewBox) of an SVG picture file, in
// pixels; nullopt when the file cannot be read or declares no size. Results are cached.
std::optional<Vec2> SvgNativeSize(const std::string& path);

// Why the SVG picture file at `path` cannot be drawn, or empty when it can: it must be a
// readable file whose root element is <svg>, with a declared size, and which ends with
// </svg> (a file cut short does not). Only its head and tail are read.
std::string SvgProblem(const std::string& path);
