#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost7() { return placeholderGif(256, 107, 10, 10, 0); }
}
