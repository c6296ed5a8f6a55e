/*
 * Ties a picture source to an element: the constructor loads the picture, takes over its size and
 * passes its changes on as repaints of the changed part. Animation, pixel reading and text drawing
 * are then forwarded to the source, which the element owns.
 */
#include "platform/PictureElement.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/core/Convert.h"
#include "platform/core/PictureLibrary.h"
#include "platform/picture/PictureSource.h"

namespace platform {
namespace {

// The comparison is exact, so "a.GIF" does not count, nor does a bare ".gif" with nothing before
// it.
bool isGif(const std::string& name)
{
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0;
}

}  // namespace

PictureElement::PictureElement(Screen& screen, Surface* surface, const PictureSpec& spec)
    : Element(screen, surface, spec.name, {spec.left, spec.top, 0, 0})
{
    Platform& platform = screen.platform();
    source_ = PictureSource::load(pictureBytes(platform, spec.picture), isGif(spec.picture),
                                  platform.clock(), gifDecoding(platform), spec.animate);
    // A hidden picture plays on, unseen: its changes leave the view as it is.
    source_->setChangedHandler([this](QRect changed) {
        if (visible())
            repaintPart(changed.x(), changed.y(), changed.width(), changed.height());
    });
    // The element starts at 0 by 0, since its size is known only once the picture is loaded.
    resize(source_->size().width(), source_->size().height());
    setCursor(spec.cursor);
    setHint(spec.hint);
    if (!spec.visible)
        hide();
    if (!spec.enabled)
        setEnabled(false);
}

PictureElement::~PictureElement() = default;

bool PictureElement::isAnimated() const { return source_->isAnimated(); }
bool PictureElement::animate() const { return source_->animate(); }
void PictureElement::setAnimate(bool on) { source_->setAnimate(on); }
int PictureElement::frameOnShow() const { return source_->frameOnShow(); }

bool PictureElement::isDrawnPoint(int x, int y) const
{
    return source_->isDrawnPoint(x, y);
}

Colour PictureElement::pixel(int x, int y) const
{
    const QRgb rgb = source_->pixel(x, y);
    // The alpha part of the pixel is dropped; a Colour is built from red, green and blue.
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

void PictureElement::drawText(const std::string& text, const Font& font, int pointSize,
                              Colour background, int x, int y)
{
    // From the font only family and colour are used; the size comes from pointSize.
    source_->drawText(text, toQFont(font).family().toStdString(), pointSize, toQColor(font.colour),
                      toQColor(background), QPoint(x, y));
}

}  // namespace platform
