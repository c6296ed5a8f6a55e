#pragma once
// A copy of the program in a folder of its own, with a data.pac that says the
// info dialog has been seen: the benches time an ordinary start, whose first
// frame is the start screen, and leave the build's own data.pac alone.

#include <filesystem>

std::filesystem::path programCopyIn(const std::filesystem::path& folder,
                                    const std::filesystem::path& program);
