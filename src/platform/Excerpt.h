#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// What an error message quotes of the input that caused it: at most `maxBytes` of it, cut at
// a character and marked "..." when cut, with every control character and every byte that
// is not UTF-8 shown as '?'. A megabyte of bad input makes a one-line message all the same.
std::string Excerpt(std::string_view text, std::size_t maxBytes = 60);

// The excerpt in single quotes, as messages quote input: 'abc'.
std::string Quoted(std::string_view text, std::size_t maxBytes = 60);
