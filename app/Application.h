#pragma once

#include "app/CommandLine.h"

namespace pr {

/// Starts the engine as the options say, runs it until a quit (or the frame count), and shuts
/// it down cleanly. Returns the process exit code.
class Application {
public:
    static int Run(const CommandLineOptions& options);
};

} // namespace pr
