#pragma once
// Pictures of the sizes, frame counts and timings the program's screens use,
// drawn on the spot: a shaded figure moving from frame to frame, with a little
// grain so that compression works as hard as on painted artwork.

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

struct BenchPicture {
    std::string name;
    QSize size;
    std::vector<int> delays;  // one per frame, hundredths of a second
    std::optional<int> loops;
    bool transparent;         // figure on transparent ground, every frame cleared
    QPoint place;             // where it stands on an 800 x 600 screen
    QByteArray gif;
};

class BenchPictures {
public:
    static std::vector<BenchPicture> calendarScreen();
    static std::vector<BenchPicture> gameScreen();
    // A mix of the shapes above for timing the decoder.
    static std::vector<BenchPicture> decodingSet();
};
