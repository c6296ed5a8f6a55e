#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost0() { return placeholderGif(150, 150, 8, 11, 0); }
}
