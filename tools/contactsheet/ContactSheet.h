#pragma once
// One sheet for one picture: a title line, then every frame side by side in rows,
// each built up by the program's own frame builder and laid on black, numbered and
// with its stored delay. Small pictures are shown twice their size.

#include "platform/picture/DecodedGif.h"

#include <QImage>
#include <QString>
#include <memory>

class ContactSheet {
public:
    static QImage ofAnimation(const QString& title, const std::shared_ptr<const platform::DecodedGif>& gif);
    static QImage ofStill(const QString& title, const QImage& picture);
};
