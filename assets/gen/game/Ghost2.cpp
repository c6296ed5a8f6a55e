#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost2() { return placeholderGif(150, 150, 10, 1, 0); }
}
