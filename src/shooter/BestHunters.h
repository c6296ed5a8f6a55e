#pragma once
// The best-hunters table: the lines "name=score" of the game screen's list,
// loaded from the highscores section of data.pac at every opening of the game
// screen, saved at every closing, and entered by the rule at every game over.

namespace platform {
class ListBox;
class Platform;
class ProfileFile;
}  // namespace platform

class BestHunters {
public:
    BestHunters(platform::Platform& platform, platform::ListBox& list);

    void load(const platform::ProfileFile& settings);  // the game screen's show step
    void save(platform::ProfileFile& settings);        // the game screen's close step
    void gameOver(int points);                         // the last step of every game over

private:
    platform::Platform& platform_;
    platform::ListBox& list_;
};
