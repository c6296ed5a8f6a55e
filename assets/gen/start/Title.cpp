#include "../Generators.h"
#include "../Placeholder.h"
namespace artgen {
GifSpec startTitle() { return placeholderGif(180, 100, 3, 20, 0); }
}
