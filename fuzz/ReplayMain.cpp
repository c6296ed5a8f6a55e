// Runs a fuzz target once over every file named, and every file in every
// folder named, without fuzzing: the test suite replays the seed corpus this
// way on each run, so a seed that once found a fault keeps guarding against it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputsNamed(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path named(argv[i]);
        if (!std::filesystem::is_directory(named)) {
            inputs.push_back(named);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(named))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::vector<std::uint8_t> readWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::vector<std::filesystem::path> inputs = inputsNamed(argc, argv);
        for (const auto& path : inputs) {
            const std::vector<std::uint8_t> bytes = readWhole(path);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
        std::cout << "replayed " << inputs.size() << " inputs\n";
        // An empty corpus would let the test pass without running anything.
        return inputs.empty() ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "replay: " << error.what() << '\n';
        return 1;
    }
}
