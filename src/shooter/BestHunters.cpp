#include "shooter/BestHunters.h"

#include "platform/ListBox.h"
#include "platform/Platform.h"
#include "platform/profile/ProfileFile.h"
#include "platform/profile/StorableKeyText.h"
#include "shooter/StoredHunters.h"

namespace {

constexpr const char* kSection = "highscores";
constexpr const char* kUnknownHunter = "Unbekannter Gespenstertöter";
// Under the name field when a typed or pasted character cannot be stored.
constexpr const char* kRefusedCharacter = "Dieses Zeichen ist hier nicht erlaubt.";
constexpr int kHeadingPromises = 3;

// Blank and control characters only: such a name shows as nothing at all.
bool isBlankName(const std::string& name)
{
    for (const char c : name) {
        if (static_cast<unsigned char>(c) > 32)
            return false;
    }
    return true;
}

}  // namespace

BestHunters::BestHunters(platform::Platform& platform, platform::ListBox& list)
    : platform_(platform), list_(list)
{
}

void BestHunters::load(const platform::ProfileFile& settings)
{
    const auto stored = settings.readSectionValues(kSection, kMostLines);
    list_.clear();
    for (const auto& line : stored)
        list_.addLine(line);
}

void BestHunters::save(platform::ProfileFile& settings)
{
    settings.writeSection(kSection, storedHunters(lines()));
}

void BestHunters::gameOver(int points)
{
    if (list_.count() >= kHeadingPromises)
        enterAmongFirstThree(points);
    else if (points > 0)
        enterIntoShortTable(points);
}

// The heading promises the three best, so the weakest of the first three
// gives way, not whoever happens to sort first.
void BestHunters::enterAmongFirstThree(int points)
{
    const Weakest givingWay = weakestOfFirstThree();
    if (givingWay.points >= points)
        return;
    // Asked before anything changes: a table left while the prompt is open
    // keeps the hunter who was about to give way.
    const std::string name = askReplacingName();
    list_.deleteLine(givingWay.line);
    list_.addLine(HunterLine(name, std::to_string(points)).text());
}

void BestHunters::enterIntoShortTable(int points)
{
    const std::string name = askNewName();
    list_.addLine(HunterLine(name, std::to_string(points)).text());
}

// Every one of the three is converted before the choice, so a score that is
// no number stops the rule before it has changed anything.
BestHunters::Weakest BestHunters::weakestOfFirstThree() const
{
    Weakest weakest{0, HunterLine::parse(list_.line(0)).points()};
    for (int at = 1; at < kHeadingPromises; ++at) {
        const int points = HunterLine::parse(list_.line(at)).points();
        if (points < weakest.points)
            weakest = {at, points};
    }
    return weakest;
}

// Cancel or a blank answer: the hunter gave no name.
std::string BestHunters::askNewName()
{
    const auto answer = promptForName("");
    if (!answer.confirmed || isBlankName(answer.text))
        return kUnknownHunter;
    return answer.text;
}

// The field starts with the stand-in name; clearing it and pressing OK is a
// deliberate empty name, so it is kept as it is.
std::string BestHunters::askReplacingName()
{
    const auto answer = promptForName(kUnknownHunter);
    return answer.confirmed ? answer.text : kUnknownHunter;
}

platform::NamePromptResult BestHunters::promptForName(const std::string& initialText)
{
    return platform_.namePrompt("Neuer Rekord!", "Dein Name Gespenstertöter:", initialText,
                                platform::isStorableKeyText, kRefusedCharacter);
}

std::vector<HunterLine> BestHunters::lines() const
{
    std::vector<HunterLine> result;
    for (int at = 0; at < list_.count(); ++at)
        result.push_back(HunterLine::parse(list_.line(at)));
    return result;
}
