#pragma once
// Test helper: a GIF read back with giflib's own decoder, whole, plus the facts the
// tests ask about each frame.

#include <gif_lib.h>
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <string>
#include <vector>

struct ReadFrame {
    QRect rect;
    bool interlaced = false;
    bool hasControlBlock = false;
    int delay = 0;
    int disposal = 0;
    int transparentIndex = -1;  // -1: no transparency flag
    bool localTable = false;
    std::vector<int> indexes;  // rows top to bottom, as the decoder hands them over
    std::vector<QRgb> table;   // the colour table this frame uses

    int indexAt(int x, int y) const { return indexes[static_cast<std::size_t>(y * rect.width() + x)]; }
    bool usesIndex(int index) const;
    bool allTransparent() const;
};

struct ReadGif {
    bool ok = false;
    std::string version;  // "GIF89a"
    int width = 0;
    int height = 0;
    bool globalTable = false;
    int loops = -1;  // -1: no NETSCAPE2.0 block
    int comments = 0;
    int otherApplications = 0;
    std::vector<ReadFrame> frames;
};

ReadGif readGif(const QByteArray& bytes);
ReadGif readGifFile(const QString& path);

// The picture as shown while each frame is up: every frame drawn over what the previous
// ones left, after their disposal (2 clears a frame's rectangle, 3 restores what lay
// there before it). Points nothing has covered have alpha 0.
std::vector<QImage> builtUpFrames(const ReadGif& gif);
