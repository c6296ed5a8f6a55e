/*
 * Gives three sounds as plain silence: 4410, 44100 and 132300 zero samples.
 */
#include "../Generators.h"
namespace artgen {
std::vector<std::int16_t> shootSound() { return std::vector<std::int16_t>(4410, 0); }
std::vector<std::int16_t> creakSound() { return std::vector<std::int16_t>(44100, 0); }
std::vector<std::int16_t> thunderSound() { return std::vector<std::int16_t>(44100 * 3, 0); }
}
