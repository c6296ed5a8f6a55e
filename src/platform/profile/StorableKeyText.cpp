/*
 * Decodes the text once, then refuses it at the first code point that breaks a rule; an empty text
 * meets none and passes.
 */
#include "platform/profile/StorableKeyText.h"

#include "platform/profile/Cp1252.h"
#include "platform/profile/Utf8.h"

namespace platform {

namespace {

bool isControl(char32_t codePoint)
{
    // These are code points, not file bytes: the euro sign is U+20AC here, so 0x80 to 0x9F catches
    // only controls.
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Reading trims leading blanks first, so " [x" would turn into a section header.
bool startsLikeHeaderOrComment(const std::u32string& text)
{
    const auto first = text.find_first_not_of(U' ');
    return first != std::u32string::npos && (text[first] == U'[' || text[first] == U';');
}

}  // namespace

bool isStorableKeyText(const std::string& utf8)
{
    const auto text = decodeUtf8(utf8);
    if (!text || startsLikeHeaderOrComment(*text))
        return false;
    for (const char32_t codePoint : *text) {
        if (codePoint == U'=' || isControl(codePoint) || !representableInCp1252(codePoint))
            return false;
    }
    return true;
}

}  // namespace platform
