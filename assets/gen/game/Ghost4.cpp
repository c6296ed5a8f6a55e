#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost4() { return placeholderGif(157, 159, 4, 20, 0); }
}
