#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost3() { return placeholderGif(86, 115, 2, 55, 1000); }
}
