#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost6() { return placeholderGif(103, 119, 6, 10, 0); }
}
