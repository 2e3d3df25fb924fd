/*
 * Makes the pictures of the gallery in a given folder, all parts or the one that --only names. The
 * arguments are checked in full before the first part starts.
 */
#include "playtest/commands/gallery/Gallery.h"

#include <map>

#include "playtest/commands/Commands.h"

namespace Playtest {

int Gallery(const Driver::Options& options, Arguments& arguments) {
    const std::map<std::string, decltype(&PhotographRuns)> parts{
        {"screens", PhotographScreens}, {"runs", PhotographRuns}, {"animations", DrawContactSheets}};
    const auto only = arguments.TakeOption("--only");
    if (only && !parts.contains(*only)) throw std::invalid_argument("The gallery has no part " + *only);
    const std::filesystem::path folder = arguments.TakeWord("a folder");
    arguments.RejectRest();

    // The map is sorted by name, so the order is animations, runs, screens.
    for (const auto& [name, make] : parts) {
        if (!only || name == *only) make(options, folder);
    }
    return EXIT_SUCCESS;
}

}  // namespace Playtest
