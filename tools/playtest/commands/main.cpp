/*
 * Turns the command line into a call of one command, and an exception from it into a logged error
 * and a failing exit code.
 */
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"
#include "playtest/commands/Commands.h"

using namespace Playtest;

int main(int count, char** words) {
    const std::map<std::string, decltype(&Serve)> commands{
        {"serve", Serve},   {"monkey", Monkey},     {"repeat", Repeat},   {"kills", Kills},
        {"damage", Damage}, {"campaign", Campaign}, {"gallery", Gallery}, {"worth", Worth},
    };
    try {
        Arguments arguments({words + 1, words + count});
        // The order matters: the driver's options are taken out first, then the command's name,
        // and what remains is for the command to read.
        const auto options = arguments.TakeDriverOptions();
        const auto name = arguments.TakeWord("a command; docs/playtest.md lists them");
        if (!commands.contains(name)) throw std::invalid_argument("There is no command " + name);
        return commands.at(name)(options, arguments);
    } catch (const std::exception& failure) {
        Engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
