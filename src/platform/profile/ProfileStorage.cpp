#include "platform/profile/ProfileStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString toQPath(const std::string& path)
{
    return QString::fromStdString(path);
}

bool isMarkedReadOnly(const QFileInfo& file)
{
    const auto permissions = file.permissions();
    const auto anyWriteBit = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(permissions & QFileDevice::WriteUser) || !(permissions & anyWriteBit);
}

// The rename itself lives in the folder's entry list; without this a power
// cut soon after the save could bring back the old entry.
void syncFolderOf(const QString& path)
{
    const auto folder = QFileInfo(path).absolutePath().toLocal8Bit();
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Reads to the end, however the file's size changed since it was taken:
// into the block while it lasts, then on in small steps.
bool readWhole(int descriptor, std::string& bytes)
{
    std::size_t filled = 0;
    char more[4096];
    for (;;) {
        const bool intoBlock = filled < bytes.size();
        const auto got = intoBlock ? ::read(descriptor, bytes.data() + filled, bytes.size() - filled)
                                   : ::read(descriptor, more, sizeof more);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            bytes.resize(filled);
            return got == 0;
        }
        if (!intoBlock)
            bytes.append(more, static_cast<std::size_t>(got));
        filled += static_cast<std::size_t>(got);
    }
}

// Every byte written, and every write's answer looked at: a short write or
// ENOSPC on a full disk ends the save before anything is renamed.
bool writeWhole(QSaveFile& file, const std::string& bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size;
}

// The file the system holds is as long as what we wrote, and the disk has
// taken it: a file system that finds no room only when the data goes out
// says so here, still before the rename.
bool reachedTheDisk(const QSaveFile& file, std::size_t size)
{
    const int descriptor = file.handle();
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || static_cast<std::size_t>(status.st_size) != size)
        return false;
    return ::fsync(descriptor) == 0 || errno == EINVAL;  // EINVAL: a file system that cannot sync
}

// QSaveFile's temporary name: the file's own name, a dot and six letters
// or digits.
bool isTemporaryNameOf(const std::string& candidate, const std::string& fileName)
{
    constexpr std::size_t kRandomPart = 6;
    if (candidate.size() != fileName.size() + 1 + kRandomPart || candidate.compare(0, fileName.size(), fileName) != 0
        || candidate[fileName.size()] != '.')
        return false;
    return std::all_of(candidate.end() - kRandomPart, candidate.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// Opened without waiting, so that a FIFO named data.pac cannot hold the
// program up, and read only when it is a regular file: a FIFO or a device
// reads as unreadable, which every read takes as missing and every write
// refuses. The size is read first, so the bytes are read into one block of
// the file's size.
FileContent readFileContent(const std::string& path)
{
    const QByteArray localPath = QFile::encodeName(toQPath(path));
    const int descriptor = ::open(localPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileContent::State::Missing : FileContent::State::Unreadable, {}};
    FileContent content{FileContent::State::Unreadable, {}};
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        content.bytes.resize(static_cast<std::size_t>(status.st_size));
        if (readWhole(descriptor, content.bytes))
            content.state = FileContent::State::Read;
        else
            content.bytes.clear();
    }
    ::close(descriptor);
    return content;
}

void removeLeftoverReplaces(const std::string& path, std::chrono::seconds olderThan)
{
    const std::filesystem::path target(path);
    const std::string fileName = target.filename().string();
    const auto newestLeftover = std::chrono::system_clock::now() - olderThan;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        if (!isTemporaryNameOf(entry.path().filename().string(), fileName))
            continue;
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        if (std::chrono::system_clock::from_time_t(status.st_mtime) < newestLeftover)
            ::unlink(entry.path().c_str());
    }
}

bool replaceFileAtomically(const std::string& path, const std::string& bytes)
{
    const QFileInfo target(toQPath(path));
    // Only a regular file is replaced: a FIFO, a device or a folder of that
    // name is not ours to swap for a file.
    if (target.exists() && (!target.isFile() || isMarkedReadOnly(target)))
        return false;
    QSaveFile file(target.absoluteFilePath());
    // Unbuffered, so that no write is left for commit(): commit() does not
    // look at the result of the flush it does first, and on a full disk it
    // would rename an empty file over data.pac and call that a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!writeWhole(file, bytes) || !reachedTheDisk(file, bytes.size()))
        return false;  // QSaveFile drops its temporary file on destruction
    if (!file.commit())
        return false;
    syncFolderOf(file.fileName());
    return true;
}

}  // namespace platform
