#pragma once
// The one kind of error the platform raises inside a step (a refused rename,
// a settings file that cannot be written, a text that is no number). The frame
// catches it around every step and handler and shows its text in the error box.

#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}
};

// Replaces the first "%s" of `pattern` with `value`, as the error texts need.
inline std::string formatError(const std::string& pattern, const std::string& value)
{
    const auto at = pattern.find("%s");
    if (at == std::string::npos)
        return pattern;
    return pattern.substr(0, at) + value + pattern.substr(at + 2);
}

}  // namespace platform
