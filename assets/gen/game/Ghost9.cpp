#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec ghost9() { return placeholderGif(49, 53, 8, 6, 1000); }
}
