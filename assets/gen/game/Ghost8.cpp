#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost8() { return placeholderGif(125, 155, 4, 25, 0); }
}
