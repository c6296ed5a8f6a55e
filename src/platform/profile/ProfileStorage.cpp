#include "platform/profile/ProfileStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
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
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size)
        return false;  // QSaveFile drops its temporary file on destruction
    if (!file.commit())
        return false;
    syncFolderOf(file.fileName());
    return true;
}

}  // namespace platform
