#pragma once
#include <QByteArray>
#include <QString>

namespace artgen {

// Writes the file whole; throws std::runtime_error when it cannot.
void saveBytes(const QByteArray& bytes, const QString& path);

}  // namespace artgen
