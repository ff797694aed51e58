// The Windows-1251 code page of the game's files, converted from and to the UTF-8 of the record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvel {

// UTF-8 text as Windows-1251 bytes; nothing when a character has no place in the code page or
// the text is no valid UTF-8.
std::optional<std::string> toCp1251(std::string_view utf8);
// The same, appended to `out`; false, and `out` as it was, when the text cannot be converted.
bool appendCp1251(std::string& out, std::string_view utf8);
// Windows-1251 bytes as UTF-8; nothing when a byte has no character (0x98).
std::optional<std::string> fromCp1251(std::string_view bytes);
// True when the text can stand on one line of a game file: every character in the code page
// and no line break.
bool fitsOneLine(std::string_view utf8);

}  // namespace torvel
