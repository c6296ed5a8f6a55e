#pragma once
// data.pac as an editor may have left it. The program writes Windows-1252
// without any mark; an editor may have saved it as UTF-8 with a byte-order
// mark, or as UTF-16 with one (which the profile functions of the code
// page's home platform read as Unicode). Such a file is read in its own
// encoding and handed on as Windows-1252, so that the next save writes it in
// the program's own form again. A character the code page lacks becomes "?",
// as the system's conversion does for those functions.

#include <string>

namespace platform {

std::string fileTextAsCp1252(std::string bytes);

// The program's own form of the file: Windows-1252 without a mark. Text that
// begins with the bytes of a mark (the letters "ï»¿", "ÿþ" or "þÿ") would be
// taken for one at the next read and every hunter lost, so an empty line
// goes before it; lines before the first section are kept as they are.
std::string cp1252FileBytes(std::string text);

}  // namespace platform
