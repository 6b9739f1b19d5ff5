#pragma once
// Names for the rows of parameterised tables and the types of typed suites, so that
// `ctest -N` reads as a list of cases.
#include <cctype>
#include <string>
#include <string_view>

// A test name from a row's own text: letters and digits stay, every other run of characters
// becomes one '_', and a minus sign before a number reads "minus". What leads (option
// dashes, spaces) is dropped, and so is trailing white space; other trailing punctuation
// stays as a '_', so "0,0,540,960," and "0,0,540,960" keep apart.
inline std::string CaseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool signStart = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
        const bool sign =
            c == '-' && signStart && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!std::isalnum(c) && !sign) {
            gap = !name.empty();
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += sign ? std::string("minus") : std::string(1, static_cast<char>(c));
    }
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    if (gap && end != std::string_view::npos && !std::isalnum(static_cast<unsigned char>(text[end]))) name += '_';
    return name;
}

// Names each type of a typed suite after its `kName`:
// TYPED_TEST_SUITE(SomeTest, Types, NamedByKName) shows SomeTest/FileSaveTextStore, not SomeTest/0.
struct NamedByKName {
    template <class T>
    static std::string GetName(int) {
        return T::kName;
    }
};
