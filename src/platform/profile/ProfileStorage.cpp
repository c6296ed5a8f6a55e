#include "platform/profile/ProfileStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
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

}  // namespace

FileContent readFileContent(const std::string& path)
{
    QFile file(toQPath(path));
    if (!file.exists())
        return {FileContent::State::Missing, {}};
    if (QFileInfo(file).isDir() || !file.open(QIODevice::ReadOnly))
        return {FileContent::State::Unreadable, {}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileContent::State::Unreadable, {}};
    return {FileContent::State::Read, bytes.toStdString()};
}

bool replaceFileAtomically(const std::string& path, const std::string& bytes)
{
    const QFileInfo target(toQPath(path));
    if (target.exists() && (target.isDir() || isMarkedReadOnly(target)))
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
