#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec startTorch() { return placeholderGif(50, 134, 21, 3, 0); }
}
