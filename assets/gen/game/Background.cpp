#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec gameBackground() { return placeholderGif(640, 480, 8, 10, 0); }
}
