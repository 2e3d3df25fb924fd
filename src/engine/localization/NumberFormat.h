// Numbers as the player's locale writes them; for the screen only, never for files. Halves round away from zero.
#pragma once

#include <string>

namespace Engine::NumberFormat {

/// Digit grouping and no decimals: "12,346".
std::string Grouped(double value);
/// That many decimals and no grouping: "12345.7", or "12346" for none.
std::string Fixed(double value, int decimals = 0);
/// Up to seven significant digits, without trailing zeros: "2.5".
std::string General(float value);

struct Symbols {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
    std::string groupSizes = "\3";  ///< Digits in each group from the right, one a byte; the last size repeats.
};

/// The player's locale's, or the English ones where it has no grouping. May be assigned to.
Symbols& CurrentSymbols();

}  // namespace Engine::NumberFormat
