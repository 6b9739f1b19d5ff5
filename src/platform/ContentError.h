#pragma once
#include <stdexcept>
#include <string>

// Authored content (cats.json, a language file, a script) that cannot be used. The message
// names the file and the line or field, so a maintainer can fix it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
