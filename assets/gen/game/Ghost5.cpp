#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost5() { return placeholderGif(113, 97, 6, 10, 0); }
}
