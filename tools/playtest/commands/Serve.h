// The language of `serve`, which the monkey speaks too, so that what it does can be played again.
#pragma once

#include "playtest/commands/Arguments.h"

namespace Playtest {

/// Carries out one line. A bad one throws, and does nothing.
void Perform(Driver& driver, const std::string& command);
/// One line of JSON: what can be seen, and what has happened since the last answer.
std::string Answer(Driver& driver);
/// The save that --veteran and the options that go with it describe; none without it.
Driver::Preparation TakeSave(Arguments& arguments);

}  // namespace Playtest
