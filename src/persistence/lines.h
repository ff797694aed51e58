// The line format of the game's files: one value a line, Windows-1251, CR LF after every line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel {

// A number line: a blank or minus sign, the digits, a blank.
std::string numberLine(int64_t v);
// The same line with its CR LF, appended to a file's bytes.
void appendNumberLine(std::string& out, int64_t v);
inline std::string flagLine(bool v) { return v ? "True" : "False"; }

// The lines of a file. CR LF, LF alone and a last line without its end are all taken; a line
// keeps any CR inside it.
std::vector<std::string_view> splitLines(std::string_view bytes);
// Joins lines into a file, each ended by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// A text as the bytes of its line: Windows-1251, no line break; nothing when the text cannot
// stand on one line of a file.
std::optional<std::string> textLine(std::string_view utf8);
// The same line with its CR LF, appended to a file's bytes; false, and nothing appended, when
// the text cannot stand on one line.
bool appendTextLine(std::string& out, std::string_view utf8);
// A text line read back; nothing when a byte has no character or a stray CR breaks it.
std::optional<std::string> parseText(std::string_view line);

// A whole number within [lo, hi], blanks around it allowed; nothing for anything else.
std::optional<int64_t> parseNumber(std::string_view line, int64_t lo, int64_t hi);
// "True" or "False"; nothing for anything else.
std::optional<bool> parseFlag(std::string_view line);

}  // namespace torvel
