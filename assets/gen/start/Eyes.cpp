#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec startEyes() { return placeholderGif(300, 86, 8, 7, 0); }
}
