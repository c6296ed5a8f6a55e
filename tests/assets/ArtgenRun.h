/*
 * Runs artgen as a child process and holds the folder it fills against the build's art. runArtgen
 * returns only once the process has ended, so the folder can be read right after it.
 * filesDifferingFromTheBuild goes through the given folder alone, so a test that must also notice
 * missing files checks filesUnder as well.
 */
#pragma once
// Test helper: runs artgen into a folder of its own, and lists what it wrote.

#include "ArtFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

struct ArtgenRun {
    // Stays -1 when artgen cannot be started or crashes, so it matches neither 0 nor 1.
    int exitCode = -1;
    QString errors;
};

inline QProcessEnvironment offscreenEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

inline ArtgenRun runArtgen(const QStringList& arguments,
                           const QProcessEnvironment& env = offscreenEnvironment())
{
    QProcess artgen;
    artgen.setProcessEnvironment(env);
    artgen.start(QStringLiteral(ARTGEN_EXECUTABLE), arguments);
    if (!artgen.waitForFinished(-1))
        return {};
    return {artgen.exitStatus() == QProcess::NormalExit ? artgen.exitCode() : -1,
            QString::fromLocal8Bit(artgen.readAllStandardError())};
}

inline QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // QDirIterator promises no order; sorting lets two lists be compared with ==.
    files.sort();
    return files;
}

// The files under `dir` whose bytes are not those of the build's art.
inline std::vector<std::string> filesDifferingFromTheBuild(const QString& dir)
{
    std::vector<std::string> differing;
    for (const QString& file : filesUnder(dir)) {
        QFile drawn(dir + '/' + file);
        if (!drawn.open(QIODevice::ReadOnly) || drawn.readAll() != artBytes(file))
            differing.push_back(file.toStdString());
    }
    return differing;
}
