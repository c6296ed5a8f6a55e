#pragma once
// UTF-8 to code points and back, strictly: overlong forms, surrogates and
// values past U+10FFFF are malformed, so no two byte strings decode alike.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::u32string> decodeUtf8(const std::string& utf8);

// The code point that starts at `at`, which moves past it; none when it is
// malformed (then `at` says nothing).
std::optional<char32_t> nextUtf8CodePoint(std::string_view utf8, std::size_t& at);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
