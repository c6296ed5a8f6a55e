/*
 * Mounts a tmpfs over a temporary folder and fills it to a chosen amount of free space. The
 * constructor makes the mount or records why it could not, and the destructor detaches it only if
 * it was made. The filling method writes until no more fits, cuts the filler file back, then
 * checks the result against the free space that the system reports.
 */
#include "SmallFileSystem.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const char* const kFiller = ".filler";

}  // namespace

SmallFileSystem::SmallFileSystem()
{
    if (::geteuid() != 0) {
        reason_ = "mounting a small file system needs the superuser";
        return;
    }
    if (::mount("tmpfs", folder_.path("").c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0) {
        reason_ = std::string("could not mount a small tmpfs: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // This body runs before folder_ is destroyed, so the mount is gone when the folder itself is
    // removed. MNT_DETACH unhooks it even while files on it are still open.
    if (mounted_)
        ::umount2(folder_.path("").c_str(), MNT_DETACH);
}

std::string SmallFileSystem::path(const std::string& name) const
{
    return folder_.path(name);
}

std::size_t SmallFileSystem::freeBytes() const
{
    struct statvfs status {};
    if (::statvfs(folder_.path("").c_str(), &status) != 0)
        throw std::runtime_error("statvfs failed");
    return static_cast<std::size_t>(status.f_bavail) * status.f_frsize;
}

void SmallFileSystem::leaveFree(std::size_t bytes) const
{
    const auto filler = path(kFiller);
    // O_APPEND lets a repeated call go on from the existing filler, whose whole size then counts
    // in the calculation below.
    const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::runtime_error("cannot make the filler file");
    const std::vector<char> page(4096, 'f');
    while (::write(descriptor, page.data(), page.size()) > 0) {
    }
    struct stat status {};
    ::fstat(descriptor, &status);
    // With a filler of 65536 bytes and 8192 wanted free, the file is cut to 57344. Asking for more
    // than the filler holds empties it, and the check below then decides.
    const auto full = static_cast<std::size_t>(status.st_size);
    const bool shrunk = ::ftruncate(descriptor, static_cast<off_t>(full > bytes ? full - bytes : 0)) == 0;
    ::close(descriptor);
    if (!shrunk || freeBytes() != bytes)
        throw std::runtime_error("cannot leave " + std::to_string(bytes) + " bytes free");
}
