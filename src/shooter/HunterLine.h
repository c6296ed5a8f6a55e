#pragma once
// One line of the best-hunters table, "name=score": the name is the text
// before the first "=", the score the text after it. A name cannot hold "="
// (the name prompt refuses it), but a hand-edited data.pac can give a score
// that does; it then is simply no number.

#include <optional>
#include <string>

class HunterLine {
public:
    static HunterLine parse(const std::string& text);
    HunterLine(std::string name, std::string score);

    const std::string& name() const { return name_; }
    const std::string& score() const { return score_; }
    std::string text() const { return name_ + "=" + score_; }

    // The score when it is a decimal whole number of 32 bits, sign allowed.
    std::optional<int> number() const;
    // The same, for the rules that cannot go on without it: throws
    // platform::Error "'<score>' is not a valid integer value".
    int points() const;

private:
    std::string name_;
    std::string score_;
};
