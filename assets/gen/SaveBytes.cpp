/*
 * Replaces a file's contents through one QFile, treating a failed open and a short write as the
 * same error.
 */
#include "SaveBytes.h"

#include <QFile>
#include <stdexcept>

namespace artgen {

void saveBytes(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace artgen
