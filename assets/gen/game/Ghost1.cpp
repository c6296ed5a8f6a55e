#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost1() { return placeholderGif(121, 144, 4, 5, 0); }
}
