// The commands of the playtest program, a source file each; docs/playtest.md describes them. Each returns the exit
// status.
#pragma once

#include "playtest/commands/Arguments.h"

namespace Playtest {

int Serve(const Driver::Options& options, Arguments& arguments);
int Campaign(const Driver::Options& options, Arguments& arguments);
int Gallery(const Driver::Options& options, Arguments& arguments);
int Worth(const Driver::Options& options, Arguments& arguments);

}  // namespace Playtest
