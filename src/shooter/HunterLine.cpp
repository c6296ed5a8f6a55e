/*
 * Splits a table line at its first "=" and reads the score strictly as a number, leaving the
 * caller to choose between an empty result and an exception.
 */
#include "shooter/HunterLine.h"

#include "platform/Error.h"

#include <charconv>

HunterLine HunterLine::parse(const std::string& text)
{
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return HunterLine(text, "");
    // "Eva=1=2" gives the name "Eva" and the score "1=2", which number() then refuses.
    return HunterLine(text.substr(0, equals), text.substr(equals + 1));
}

HunterLine::HunterLine(std::string name, std::string score) : name_(std::move(name)), score_(std::move(score)) {}

std::optional<int> HunterLine::number() const
{
    // from_chars takes a "-" but no "+"; "+5" is still a plain decimal number.
    const bool plus = !score_.empty() && score_[0] == '+';
    const char* first = score_.data() + (plus ? 1 : 0);
    const char* last = score_.data() + score_.size();
    // Refuses an empty score, a lone "+", and "+-5", which from_chars would otherwise read as -5.
    if (first == last || (plus && *first == '-'))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The end test refuses trailing text such as "12x"; the error covers overflow.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

int HunterLine::points() const
{
    const auto value = number();
    if (!value)
        throw platform::Error(platform::formatError("'%s' is not a valid integer value", score_));
    return *value;
}
