#pragma once
// Every picture and sound of the program, one generator function each.
// Each function is deterministic: the same output at every run.

#include "GifSpec.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace artgen {

// start screen
GifSpec startEyes();       // start/GIFImage1.gif
GifSpec startTorch();      // start/GIFImage2.gif and GIFImage3.gif
GifSpec startTitle();      // start/GIFImage4.gif
GifSpec startLightning();  // start/GIFImage6.gif

// game screen
GifSpec gameBackground();  // game/GIFImage1.gif
GifSpec ghost0();
GifSpec ghost1();
GifSpec ghost2();
GifSpec ghost3();
GifSpec ghost4();
GifSpec ghost5();
GifSpec ghost6();
GifSpec ghost7();
GifSpec ghost8();
GifSpec ghost9();

// still pictures: RGB32 images, written as bitmaps by the BMP writer
QImage button(const char* label);  // 189 x 44
QImage door();                     // 117 x 146, reduced to 256 colours by the writer
QImage mainIcon(int size);         // size x size, opaque
QImage calendarIcon();             // 32 x 32, with transparent points

// sounds: 16-bit mono samples at 44100 Hz
std::vector<std::int16_t> shootSound();
std::vector<std::int16_t> creakSound();
std::vector<std::int16_t> thunderSound();

}  // namespace artgen
