/*
 * Copies the program under its own file name and writes a new data.pac beside it, replacing what
 * an earlier call left; the folder must already exist.
 */
#include "ProgramCopy.h"

#include <cstdio>
#include <stdexcept>

namespace fs = std::filesystem;

fs::path programCopyIn(const fs::path& folder, const fs::path& program)
{
    const fs::path copy = folder / program.filename();
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
    std::FILE* settings = std::fopen((folder / "data.pac").c_str(), "wb");
    if (settings == nullptr)
        throw std::runtime_error("cannot write data.pac in " + folder.string());
    std::fputs("[settings]\r\ninfo=1\r\n", settings);
    std::fclose(settings);
    return copy;
}
