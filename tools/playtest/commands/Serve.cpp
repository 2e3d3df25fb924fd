/*
 * Lets another program play through standard input and output: each line read is a command, and
 * the answer is a line of JSON with what can then be seen. Parse turns a line into an action on
 * the driver, Perform runs it, and Answer joins the current View with the sounds, links and errors
 * taken from the driver. The loop lasts until the input ends, and the driver is closed after it.
 */
#include "playtest/commands/Serve.h"

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Errors.h"
#include "playtest/Saves.h"
#include "playtest/commands/Commands.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr double FarthestPixel = 1e6;
// Small enough for the cast to int in "step".
constexpr double MostFrames = 1e9;
constexpr double LongestJump = 1e10;  ///< Seconds.

/// Reads the whole command before it acts, so that a bad one does nothing.
std::function<void(Driver&)> Parse(const std::string& line) {
    std::istringstream stream(line);
    // Splits at white space, so several spaces in a row count as one.
    Arguments words({std::istream_iterator<std::string>(stream), {}});
    const auto number = [&](double low, double high) { return ParseNumber(words.TakeWord("a number"), low, high); };
    const auto point = [&] {
        // Braces evaluate from left to right, so the first word is x and the second y. Parentheses
        // would not promise that order.
        return Vec2{number(-FarthestPixel, FarthestPixel), number(-FarthestPixel, FarthestPixel)};
    };

    using std::placeholders::_1;
    std::function<void(Driver&)> action;
    const auto name = words.TakeWord("a command");
    // std::bind evaluates its number here, not when the action runs, so a missing or bad one
    // throws before the driver is touched. The same holds for the other bound commands.
    if (name == "step") action = std::bind(&Driver::Step, _1, int(number(0, MostFrames)));
    if (name == "tap") action = std::bind(&Driver::Tap, _1, point());
    if (name == "down") action = std::bind(&Driver::Down, _1, point());
    if (name == "move") action = std::bind(&Driver::Move, _1, point());
    if (name == "up") action = &Driver::Up;
    if (name == "back") action = &Driver::Back;
    // 0 takes the focus away, and any number above it, up to 1, gives it back.
    if (name == "focus") action = std::bind(&Driver::SetFocus, _1, number(0, 1) > 0);
    if (name == "clock") action = std::bind(&Driver::MoveClock, _1, number(-LongestJump, LongestJump));
    if (name == "wait") action = std::bind(&Driver::RunFor, _1, number(0, 1e6));
    if (name == "draw") action = &Driver::Draw;
    if (name == "restart") action = [](Driver& driver) { driver.Restart(); };
    if (name == "press") {
        action = [button = words.TakeWord("a button")](Driver& driver) {
            // Whether the button can be clicked is known only once the action runs, so this error
            // comes from the driver's side and not from the parsing.
            if (!driver.TapButton(button)) throw std::invalid_argument("No button " + button + " can be clicked");
        };
    }
    if (name == "shot") {
        // The rest of the line, as the name may have spaces in it.
        const auto start = line.find(words.TakeWord("a file"), line.find(name) + name.size());
        // Returns early, since the other words of the name are still in the list and RejectRest
        // would refuse them. "shot my file.png " gives "my file.png": the search starts behind the
        // command, and white space at the end is cut off.
        return std::bind(&Driver::Shot, _1, line.substr(start, line.find_last_not_of(" \t\r") + 1 - start));
    }
    // An empty action means that no name above matched. An empty line does not get this far, as
    // TakeWord throws first.
    if (!action) throw std::invalid_argument("There is no command " + name);
    words.RejectRest();
    return action;
}

// Three decimals: 1.23456 becomes 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json ToJson(const ButtonView& button) {
    return {{"name", button.name},
            {"x", std::lround(button.center.x)},
            {"y", std::lround(button.center.y)},
            {"w", std::lround(button.size.x)},
            {"h", std::lround(button.size.y)}};
}

Json ToJson(const HeroView& hero) {
    return {{"x", Rounded(hero.position.x)},  {"y", Rounded(hero.position.y)},
            {"vx", Rounded(hero.velocity.x)}, {"vy", Rounded(hero.velocity.y)},
            {"vehicle", hero.vehicle},        {"grounded", hero.grounded},
            {"charges", hero.charges},        {"zone", hero.zone}};
}

Json ToJson(const EnemyView& enemy) {
    return {{"name", enemy.name}, {"x", Rounded(enemy.position.x)}, {"y", Rounded(enemy.position.y)}};
}

template <class T>
Json ToJson(const std::vector<T>& views) {
    // Made an array from the start, so that an empty list is written as [] and not as null.
    auto list = Json::array();
    for (const auto& view : views) list.push_back(ToJson(view));
    return list;
}

}  // namespace

void Perform(Driver& driver, const std::string& command) {
    Parse(command)(driver);
}

std::string Answer(Driver& driver) {
    const View view = See();
    const Json answer{{"time", Rounded(view.time)},
                      {"scene", view.scene},
                      {"menus", view.menus},
                      {"buttons", ToJson(view.buttons)},
                      {"texts", view.texts},
                      {"hero", view.hero ? ToJson(*view.hero) : Json()},
                      {"enemies", ToJson(view.enemies)},
                      {"sounds", driver.TakeSounds()},
                      {"urls", driver.TakeUrls()},
                      {"errors", driver.TakeErrors()},
                      {"quit", view.quit}};
    // No indentation keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Driver::Preparation TakeSave(Arguments& arguments) {
    // The options below are then not taken, so --coins without --veteran is refused by RejectRest.
    if (!arguments.TakeSwitch("--veteran")) return {};
    const auto number = [&](std::string_view option, double high) {
        return ParseNumber(arguments.TakeOption(option).value_or("0"), 0, high);
    };
    Veteran veteran{.coins = float(number("--coins", 1e9)),
                    .castle = int(number("--castle", 99)),
                    .nextTutorial = arguments.TakeOption("--tutorial").value_or(""),
                    .pair = int(number("--pair", 99))};
    // One --level goes to all four attributes, and one --boosters to all three types. A level
    // above the highest is cut down by the Veteran.
    veteran.levels.fill(int(number("--level", 99)));
    veteran.boosters.fill(int(number("--boosters", 1e9)));
    return veteran;
}

int Serve(const Driver::Options& options, Arguments& arguments) {
    const auto save = TakeSave(arguments);
    arguments.RejectRest();
    Driver driver(options, save);
    for (std::string line; std::getline(std::cin, line);) {
        Engine::Guarded([&] { Perform(driver, line); });
        // The flush lets the other program wait for each answer before it sends its next line.
        std::cout << Answer(driver) << std::endl;
    }
    driver.Close();
    return EXIT_SUCCESS;
}

}  // namespace Playtest
