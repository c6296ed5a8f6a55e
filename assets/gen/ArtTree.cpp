/*
 * Fills one folder tree with generated pictures and sounds. writeAll makes the subfolders first
 * and then runs one step per group. Each step calls generator functions, has a writer class turn
 * their results into bytes in memory, and passes those bytes to saveBytes together with a file
 * name under the root. The steps share only the root folder and read nothing that another step has
 * written.
 */
#include "ArtTree.h"

#include "BmpWriter.h"
#include "Generators.h"
#include "GifWriter.h"
#include "PngIconWriter.h"
#include "SaveBytes.h"
#include "WavWriter.h"
#include "calendar/CalendarDays.h"

#include <QDir>
#include <stdexcept>
#include <utility>

namespace artgen {

namespace {

// The calendar reads this point of the door back as the background of the day number.
constexpr QRgb kDoorWood = qRgb(156, 123, 57);

}  // namespace

ArtTree::ArtTree(QString root) : root_(std::move(root)) {}

void ArtTree::writeAll() const
{
    // mkpath also creates missing parents, the root included, and succeeds when the folder already
    // exists, so a repeated run into the same root gets past this point.
    for (const char* folder : {"start", "game", "calendar", "icons", "sounds"})
        if (!QDir(root_).mkpath(folder))
            throw std::runtime_error("cannot create " + path(folder).toStdString());
    writeStartScreen();
    writeGameScreen();
    writeCalendar();
    writeIcons();
    writeSounds();
}

void ArtTree::writeStartScreen() const
{
    saveBytes(GifWriter::encode(startEyes()), path("start/GIFImage1.gif"));
    // Encoded once and saved twice, so that both torch files hold the same bytes.
    const QByteArray torch = GifWriter::encode(startTorch());
    saveBytes(torch, path("start/GIFImage2.gif"));
    saveBytes(torch, path("start/GIFImage3.gif"));
    saveBytes(GifWriter::encode(startTitle()), path("start/GIFImage4.gif"));
    saveBytes(GifWriter::encode(startLightning()), path("start/GIFImage6.gif"));
    saveBytes(BmpWriter::encode32(button("Kalender")), path("start/Image1.bmp"));
    saveBytes(BmpWriter::encode32(button("Shooter")), path("start/Image2.bmp"));
    saveBytes(BmpWriter::encode32(button("Ende")), path("start/Image3.bmp"));
    saveBytes(BmpWriter::encode32(button("Info")), path("start/Image4.bmp"));
}

void ArtTree::writeGameScreen() const
{
    saveBytes(GifWriter::encode(gameBackground()), path("game/GIFImage1.gif"));
    // The position in this table is the number in the file name: ghosts[3] is ghost3 and becomes
    // hase3.gif. The loop bound below has to match the number of entries.
    GifSpec (*const ghosts[])() = {ghost0, ghost1, ghost2, ghost3, ghost4,
                                   ghost5, ghost6, ghost7, ghost8, ghost9};
    for (int i = 0; i < 10; ++i)
        saveBytes(GifWriter::encode(ghosts[i]()), path(QStringLiteral("game/hase%1.gif").arg(i)));
    saveBytes(BmpWriter::encode32(button("Ende")), path("game/Image1.bmp"));
    saveBytes(BmpWriter::encode32(button("Spiel Starten")), path("game/Image2.bmp"));
    saveBytes(BmpWriter::encode32(button("Bestenliste")), path("game/Image3.bmp"));
}

void ArtTree::writeCalendar() const
{
    // The wood colour and black are kept out of the reduction to 256 colours, so both are found
    // unchanged in the saved door.
    saveBytes(BmpWriter::encode8(door(), {kDoorWood, qRgb(0, 0, 0)}), path("calendar/tuerimage.bmp"));
    GifSpec (*const days[])() = {calendarDay13, calendarDay14, calendarDay15, calendarDay16, calendarDay17,
                                 calendarDay18, calendarDay19, calendarDay20, calendarDay21, calendarDay22,
                                 calendarDay23, calendarDay24, calendarDay25, calendarDay26, calendarDay27,
                                 calendarDay28, calendarDay29, calendarDay30, calendarDay31};
    // The first table entry belongs to day 13 and the number goes up by one per picture, so the 19
    // entries end at day 31. Leaving out or swapping an entry would put pictures under the wrong
    // day.
    int day = 13;
    for (GifSpec (*const picture)() : days)
        saveBytes(GifWriter::encode(picture()), path(QStringLiteral("calendar/GIFImage%1.gif").arg(day++)));
}

void ArtTree::writeIcons() const
{
    // The 32-point size goes under the plain name, which is why 32 does not appear in the list of
    // sizes below.
    saveBytes(PngIconWriter::encode(mainIcon(32)), path("icons/MAINICON.png"));
    for (int size : {16, 24, 48, 64, 128, 256})
        saveBytes(PngIconWriter::encode(mainIcon(size)), path(QStringLiteral("icons/MAINICON-%1.png").arg(size)));
    saveBytes(PngIconWriter::encode(calendarIcon()), path("icons/kalender.png"));
}

void ArtTree::writeSounds() const
{
    saveBytes(WavWriter::encode(shootSound()), path("sounds/shoot1.wav"));
    saveBytes(WavWriter::encode(creakSound()), path("sounds/Creak.wav"));
    saveBytes(WavWriter::encode(thunderSound()), path("sounds/gewitter.wav"));
}

QString ArtTree::path(const QString& relative) const
{
    return root_ + '/' + relative;
}

}  // namespace artgen
