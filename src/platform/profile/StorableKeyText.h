#pragma once
// Whether a typed text may become a key of the settings file: it reads back
// unchanged (but for blanks at its ends, which reading trims) and shows as
// typed. The name prompt calls this on every edit, so a hunter's name that
// the file would split, hide or mangle never gets in. The file itself takes
// more than this (control characters from a hand-edited file go back as they
// came); this is the rule for what a player types.

#include <string>

namespace platform {

// False for "=" anywhere, control characters (line breaks included), a first
// non-blank character "[" or ";", characters outside Windows-1252 and
// malformed UTF-8. An empty or all-blank text is storable: it is the empty key.
bool isStorableKeyText(const std::string& utf8);

}  // namespace platform
