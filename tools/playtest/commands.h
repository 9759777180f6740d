// The script language; docs/testing.md describes it. Whatever does not hold throws a Mismatch.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/rig.h"
#include "playtest/script_line.h"

namespace qv::playtest {

// Runs one line of a script.
void runLine(Rig& rig, std::string_view text);

// The commands that have a file of their own.

// The rest of an "expect" line.
void expect(Rig& rig, ScriptLine& line);
// `argument` is 1 for "true", and 0 for "false" or none.
void openScreen(Rig& rig, const std::string& screen, int argument);
void monkey(Rig& rig, double seconds);
void dump(Rig& rig);
void printStats(Rig& rig);

// The memory that this process holds.
long residentBytes();

}  // namespace qv::playtest
