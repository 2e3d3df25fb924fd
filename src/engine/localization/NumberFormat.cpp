/*
 * Formats numbers with a fixed '.' first and then puts in the symbols of the player's locale.
 * Grouped builds on Fixed, and Fixed and General share the replacement of the decimal point. The
 * symbols come from one global object, so an assignment through CurrentSymbols affects later calls
 * of all three.
 */
#include "engine/localization/NumberFormat.h"

#include <fmt/core.h>
#include <langinfo.h>

#include <clocale>
#include <cmath>

#include "engine/base/Global.h"

namespace Engine::NumberFormat {
namespace {

/// Asks the locale without making it the process's own, which would change how files are read and written.
struct PlayerSymbols : Symbols {
    PlayerSymbols() {
        const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
        if (!locale) return;
        // The strings are copied here because nl_langinfo_l's results belong to the locale, which
        // is freed next.
        const Symbols found{nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale),
                            nl_langinfo_l(GROUPING, locale)};
        freelocale(locale);
        // The symbols are taken together or not at all, so a foreign decimal point is not mixed
        // with the English separator.
        if (!found.groupSeparator.empty() && !found.groupSizes.empty()) Symbols::operator=(found);
    }
};

std::string WithLocalPoint(std::string text) {
    if (const auto point = text.find('.'); point != text.npos) text.replace(point, 1, CurrentSymbols().decimalPoint);
    return text;
}

}  // namespace

std::string Grouped(double value) {
    const auto& symbols = CurrentSymbols();
    auto text = Fixed(value);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    int end = int(text.size());
    for (std::size_t group = 0;; ++group) {
        // The signed cast turns a byte of 255 into -1 whether or not char is signed, and a size of
        // 0 or less ends the grouping.
        const int size = static_cast<signed char>(symbols.groupSizes[std::min(group, symbols.groupSizes.size() - 1)]);
        end -= size;
        if (size <= 0 || end <= firstDigit) return text;
        // Working from the right, "1234567" becomes "1234,567" and then "1,234,567". `firstDigit`
        // keeps "-123456" from becoming "-,123,456".
        text.insert(end, symbols.groupSeparator);
    }
}

std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding happens before formatting, which would turn 2.5 into "2" instead of "3".
    const double rounded = std::round(value * scale) / scale;
    // Negative zero equals 0 and is replaced, so -0.3 without decimals reads "0" and not "-0".
    return WithLocalPoint(fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals));
}

std::string General(float value) {
    // From eight digits before the point on, the format switches to an exponent: ten million reads
    // "1E+07".
    return WithLocalPoint(fmt::format("{:.7G}", value == 0 ? 0.0f : value));
}

Symbols& CurrentSymbols() {
    return Global<PlayerSymbols>();
}

}  // namespace Engine::NumberFormat
