#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec startLightning() { return placeholderGif(629, 68, 11, 1, 32760); }
}
