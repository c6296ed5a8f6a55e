#pragma once
// The program's one typeface: Liberation Sans, read from the files of the
// Debian package fonts-liberation2 (which the program's package depends on)
// and known to the toolkit under a family name of its own, so that another
// font installed under the same name (an older version of it, say) is never
// taken instead. Every text of the program, in every window, box and prompt,
// asks for this family.

#include <QString>

namespace platform {

// Loaded at the first call, which needs the application object. Where the
// files cannot be read, a warning names the package and the machine's own
// "Liberation Sans" stands in.
QString programFamily();

}  // namespace platform
