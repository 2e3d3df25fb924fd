// The command line. Each reader takes what it knows, and what is left over is a mistake.
#pragma once

#include "playtest/Driver.h"

namespace Playtest {

class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    /// Whether a switch such as "--no-ads" is there.
    bool TakeSwitch(std::string_view name);
    /// The word after an option such as "--seed".
    std::optional<std::string> TakeOption(std::string_view name);
    /// The first word left, which must be there; `what` names it in the error.
    std::string TakeWord(std::string_view what);
    /// The options that every command has.
    Driver::Options TakeDriverOptions();

    void RejectRest() const;

private:
    std::vector<std::string> words;
};

/// Throws unless the whole text is a number within the bounds.
double ParseNumber(const std::string& text, double low, double high);

}  // namespace Playtest
