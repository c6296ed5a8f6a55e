#include "platform/profile/SettingsLocation.h"

#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

namespace {

// Trying is the only sure test: permission bits say nothing of read-only
// mounts, access lists or the superuser.
bool canCreateFilesIn(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
}

QString fullPath(const QString& folder, const std::string& fileName)
{
    return QDir::cleanPath(QDir(folder).absoluteFilePath(QString::fromStdString(fileName)));
}

void seedFrom(const QString& original, const QString& copy)
{
    // Only a regular file is copied: reading a FIFO would wait for ever.
    if (QFile::exists(copy) || !QFileInfo(original).isFile())
        return;
    // A failed copy only means the user starts afresh.
    if (QFile::copy(original, copy))
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace

std::string settingsFilePathIn(const SettingsFolders& folders, const std::string& fileName)
{
    const auto programFolder = QString::fromStdString(folders.programFolder);
    const auto besideProgram = fullPath(programFolder, fileName);
    if (!folders.installed && canCreateFilesIn(programFolder))
        return besideProgram.toStdString();
    const auto userFolder = QString::fromStdString(folders.userDataFolder);
    QDir().mkpath(userFolder);
    const auto userCopy = fullPath(userFolder, fileName);
    seedFrom(besideProgram, userCopy);
    return userCopy.toStdString();
}

SettingsFolders runningProgramFolders()
{
    const auto programFolder = QCoreApplication::applicationDirPath().toStdString();
    const auto dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {programFolder, QDir(dataHome).filePath(QLatin1String(kDataFolderName)).toStdString(),
            isInstalledCopy(programFolder)};
}

std::string settingsFilePath(const std::string& fileName)
{
    return settingsFilePathIn(runningProgramFolders(), fileName);
}

}  // namespace platform
