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

// A message made fit for one line of the player's terminal, whatever it quotes: line breaks
// and tabs become spaces, and the whole is an Excerpt of at most `maxBytes`.
std::string OneLine(std::string_view message, std::size_t maxBytes = 300);

// A JSON parser's message without its tag ("[json.exception.parse_error.101] "), for a line on
// the player's terminal. The parser quotes the text it had read ("last read: '...'"), which
// can be a whole line of the file with bytes that are not text in it: a short, printable
// start of it is kept.
std::string JsonErrorLine(std::string what);
