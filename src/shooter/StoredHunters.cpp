#include "shooter/StoredHunters.h"

#include "platform/profile/Cp1252.h"

#include <unordered_map>

namespace {

// The file trims blanks around a key and compares keys without regard to case.
std::string keyIdentity(const std::string& name)
{
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto trimmed = name.substr(first, name.find_last_not_of(" \t") - first + 1);
    if (!platform::representableInCp1252(trimmed))
        return trimmed;  // cannot be stored anyway; the write reports it
    return platform::foldCaseCp1252(platform::utf8ToCp1252(trimmed));
}

// A real number of points beats a hand-edited text; among texts the
// topmost stays.
bool scoresHigher(const HunterLine& candidate, const HunterLine& kept)
{
    const auto candidatePoints = candidate.number();
    const auto keptPoints = kept.number();
    return candidatePoints && (!keptPoints || *candidatePoints > *keptPoints);
}

}  // namespace

std::vector<platform::ProfileFile::Entry> storedHunters(const std::vector<HunterLine>& lines)
{
    std::vector<platform::ProfileFile::Entry> entries;
    std::vector<HunterLine> kept;
    std::unordered_map<std::string, std::size_t> slotOfKey;
    for (const auto& line : lines) {
        const auto [slot, isNew] = slotOfKey.try_emplace(keyIdentity(line.name()), kept.size());
        if (isNew) {
            kept.push_back(line);
        } else if (scoresHigher(line, kept[slot->second])) {
            kept[slot->second] = HunterLine(kept[slot->second].name(), line.score());
        }
    }
    for (const auto& line : kept)
        entries.emplace_back(line.name(), line.score());
    return entries;
}
