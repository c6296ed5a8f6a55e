#pragma once
// Windows-1252 text at the program's edges. In memory every text is UTF-8;
// data.pac and the screen carry the 8-bit code page, one byte a letter.
// The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// pass through as the C1 controls of the same number, as the system converter
// of the code page's home platform does, so any file reads and writes back
// byte for byte.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Throws platform::Error for malformed UTF-8 and for characters the code page lacks.
std::string utf8ToCp1252(const std::string& utf8);

// Never fails: every byte has a character.
std::string cp1252ToUtf8(const std::string& bytes);

bool representableInCp1252(char32_t codePoint);

// The code page's byte for a character, if it has one.
std::optional<char> cp1252ByteOf(char32_t codePoint);

// False for malformed UTF-8, too.
bool representableInCp1252(const std::string& utf8);

// Compares two Windows-1252 texts without regard to case, letters with
// accents included ("ÄRGER" equals "ärger"); "ß" has no capital here.
bool equalIgnoringCaseCp1252(std::string_view left, std::string_view right);

// The text with every letter in its small form, so that texts equal without
// regard to case come out equal (for use as a lookup key).
std::string foldCaseCp1252(std::string_view bytes);
char foldCaseCp1252(char byte);

}  // namespace platform
