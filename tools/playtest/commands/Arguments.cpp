/*
 * Takes the words of a command line apart by removing each one that a reader recognises from a
 * shared list. Named options and switches should be taken before plain words, since TakeWord
 * returns whatever stands first. RejectRest comes last and turns any leftover into an error. Bad
 * input throws std::invalid_argument throughout.
 */
#include "playtest/commands/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace Playtest {
namespace {

constexpr double LongestSide = 8192;

Vec2 ParseSize(const std::string& text) {
    const auto x = text.find('x');
    // "1280x720" splits at the first x into 1280 and 720. "1280x" leaves an empty second half,
    // which ParseNumber refuses.
    if (x == text.npos) throw std::invalid_argument("Expected WxH, not " + text);
    return {ParseNumber(text.substr(0, x), 1, LongestSide), ParseNumber(text.substr(x + 1), 1, LongestSide)};
}

}  // namespace

bool Arguments::TakeSwitch(std::string_view name) {
    // Removes every copy, so a repeated switch does no harm.
    return std::erase(words, name) > 0;
}

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
    const auto option = std::ranges::find(words, name);
    if (option == words.end()) return {};
    if (option + 1 == words.end()) throw std::invalid_argument(*option + " needs a value");
    // Copied before the erase, which invalidates the iterator. Only the first occurrence is taken;
    // a second stays for RejectRest to refuse.
    auto value = option[1];
    words.erase(option, option + 2);
    return value;
}

std::string Arguments::TakeWord(std::string_view what) {
    if (words.empty()) throw std::invalid_argument("Expected " + std::string(what));
    auto word = words.front();
    words.erase(words.begin());
    return word;
}

Driver::Options Arguments::TakeDriverOptions() {
    Driver::Options options;
    // The bound of 1e19 lies below 2^64, about 1.8e19, so the cast cannot overflow.
    if (const auto seed = TakeOption("--seed")) options.seed = std::uint64_t(ParseNumber(*seed, 0, 1e19));
    if (const auto folder = TakeOption("--data")) options.dataFolder = *folder;
    if (const auto size = TakeOption("--size")) options.size = ParseSize(*size);
    if (const auto fps = TakeOption("--fps")) options.fps = float(ParseNumber(*fps, 1, 1000));
    if (const auto scene = TakeOption("--scene")) options.scene = *scene;
    return options;
}

void Arguments::RejectRest() const {
    if (!words.empty()) throw std::invalid_argument("Unexpected " + words.front());
}

double ParseNumber(const std::string& text, double low, double high) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing `end` refuses trailing characters, as in "12px", and "nan" fails both bounds.
    if (error == std::errc() && end == text.data() + text.size() && number >= low && number <= high) return number;
    throw std::invalid_argument(fmt::format("Expected a number from {} to {}, not {}", low, high, text));
}

}  // namespace Playtest
