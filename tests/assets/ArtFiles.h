#pragma once
// Test helper: where the build put artgen's output, and small readers for its files.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QString artPath(const QString& relative)
{
    return QStringLiteral(WH_ART_DIR) + '/' + relative;
}

inline QByteArray artBytes(const QString& relative)
{
    QFile file(artPath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A little-endian number of 2 or 4 bytes, as BMP and WAV headers store them.
inline quint32 littleEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
    return value;
}
