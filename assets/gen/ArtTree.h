#pragma once
// The whole set of pictures and sounds, written into one folder in the layout the
// program's resources and installation expect.

#include <QString>

namespace artgen {

class ArtTree {
public:
    explicit ArtTree(QString root);

    // Throws std::runtime_error when a picture cannot be made or a file not written.
    void writeAll() const;

private:
    void writeStartScreen() const;
    void writeGameScreen() const;
    void writeCalendar() const;
    void writeIcons() const;
    void writeSounds() const;
    QString path(const QString& relative) const;

    QString root_;
};

}  // namespace artgen
