#pragma once
// UTF-8 to code points and back, strictly: overlong forms, surrogates and
// values past U+10FFFF are malformed, so no two byte strings decode alike.

#include <optional>
#include <string>

namespace platform {

std::optional<std::u32string> decodeUtf8(const std::string& utf8);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
