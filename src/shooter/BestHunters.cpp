#include "shooter/BestHunters.h"

// Placeholder bodies until the table's rules are written.
BestHunters::BestHunters(platform::Platform& platform, platform::ListBox& list)
    : platform_(platform), list_(list)
{
}

void BestHunters::load(const platform::ProfileFile&) {}
void BestHunters::save(platform::ProfileFile&) {}
void BestHunters::gameOver(int) {}
