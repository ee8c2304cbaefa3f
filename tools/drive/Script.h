#pragma once

#include <iosfwd>

namespace drive {

class Driver;

/// Runs one command a line; blank lines and those that begin with # are skipped. `stats` writes to `output`. A line is
/// read whole before its command does anything. The first failure throws std::runtime_error, which names the line.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

/// Lists the commands, one a line.
void describeCommands(std::ostream& output);

} // namespace drive
