/*
 * Gives a test its own temporary folder and resolves names relative to it. The other methods go
 * through the same path lookup, where an empty name means the folder itself.
 */
#include "TestFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/stat.h>

namespace fs = std::filesystem;

TestFolder::TestFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    // QTemporaryDir creates its folder for the owner alone; chmod opens it regardless of the
    // umask.
    setMode("", 0777);
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    // Runs before dir_ removes the tree. Each folder gets its permissions back before the iterator
    // steps into it, so a locked folder's contents are reached too.
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path().toStdString(), ignored)) {
        if (entry.is_directory(ignored))
            fs::permissions(entry.path(), fs::perms::all, ignored);
    }
}

std::string TestFolder::path(const std::string& name) const
{
    const auto root = dir_.path().toStdString();
    return name.empty() ? root : root + "/" + name;
}

void TestFolder::writeBytes(const std::string& name, const std::string& bytes) const
{
    std::ofstream(path(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string TestFolder::readBytes(const std::string& name) const
{
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TestFolder::exists(const std::string& name) const
{
    return fs::exists(path(name));
}

void TestFolder::setMode(const std::string& name, unsigned mode) const
{
    ::chmod(path(name).c_str(), mode);
}

unsigned TestFolder::mode(const std::string& name) const
{
    struct stat status {};
    ::stat(path(name).c_str(), &status);
    // Drops the file type bits: a regular file's 0100644 becomes 0644.
    return status.st_mode & 07777;
}
