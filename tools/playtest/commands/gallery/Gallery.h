// The three parts of the gallery. Each writes its pictures into a folder of its own below `folder`.
#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// The first game of a new player, and then every menu.
void PhotographScreens(const Driver::Options& options, const std::filesystem::path& folder);
/// For each castle, runs with better and better underpants until its boss falls.
void PhotographRuns(const Driver::Options& options, const std::filesystem::path& folder);
/// A sheet for each skeleton, with a row for each of its animations.
void DrawContactSheets(const Driver::Options& options, const std::filesystem::path& folder);

}  // namespace Playtest
