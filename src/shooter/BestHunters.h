#pragma once
// The best-hunters table: the lines "name=score" of the game screen's list,
// loaded from the highscores section of data.pac at every opening of the game
// screen, saved at every closing, and entered by the rule at every game over.

#include "shooter/HunterLine.h"

#include <string>
#include <vector>

namespace platform {
class ListBox;
class Platform;
class ProfileFile;
struct NamePromptResult;
}  // namespace platform

class BestHunters {
public:
    // A table this long only comes from a hand-edited file: the game itself
    // never grows it past three lines. Keys beyond it are not loaded, so the
    // next save drops them.
    static constexpr int kMostLines = 128;

    BestHunters(platform::Platform& platform, platform::ListBox& list);

    void load(const platform::ProfileFile& settings);  // the game screen's show step
    void save(platform::ProfileFile& settings);        // the game screen's close step
    // The last step of every game over. A score among the first three lines
    // that is no number throws platform::Error and leaves the table as it was.
    void gameOver(int points);

private:
    struct Weakest {
        int line;
        int points;
    };

    void enterAmongFirstThree(int points);
    void enterIntoShortTable(int points);
    Weakest weakestOfFirstThree() const;
    std::string askNewName();
    std::string askReplacingName();
    platform::NamePromptResult promptForName(const std::string& initialText);
    std::vector<HunterLine> lines() const;

    platform::Platform& platform_;
    platform::ListBox& list_;
};
