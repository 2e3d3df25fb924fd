// The commands of the playtest program, a source file each; docs/playtest.md describes them. Each returns the exit
// status.
#pragma once

#include "playtest/commands/Arguments.h"

namespace Playtest {

// In stress/.
int Monkey(const Driver::Options& options, Arguments& arguments);
int Repeat(const Driver::Options& options, Arguments& arguments);
int Kills(const Driver::Options& options, Arguments& arguments);
int Damage(const Driver::Options& options, Arguments& arguments);

int Serve(const Driver::Options& options, Arguments& arguments);
int Campaign(const Driver::Options& options, Arguments& arguments);
int Gallery(const Driver::Options& options, Arguments& arguments);
int Worth(const Driver::Options& options, Arguments& arguments);

}  // namespace Playtest
