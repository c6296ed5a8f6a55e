#pragma once
// What the best-hunters table puts into data.pac: one key per hunter. Names
// that differ only in case, or in blanks at their ends, are one key in the
// file, so such lines are stored once, under the spelling of the topmost of
// them, with the highest of their scores; keys keep the table's order.

#include "platform/profile/ProfileFile.h"
#include "shooter/HunterLine.h"

#include <vector>

std::vector<platform::ProfileFile::Entry> storedHunters(const std::vector<HunterLine>& lines);
