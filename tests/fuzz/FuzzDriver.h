#pragma once

#include <functional>
#include <string_view>

namespace fuzz {

/// Runs one reader over mutants of a corpus: `name --mutants N --seed S [--config DIR] CORPUS...`,
/// where each corpus entry is a file or a folder of files. A reader that crashes or trips a
/// sanitizer ends the process; an exception that escapes it is a failure too. The mutant that
/// failed is written to "<name>-failure.json" in the working folder. Prints a progress line every
/// tenth of the run and a summary. Answers the exit code.
int RunFuzz(int argc, char** argv, std::string_view name,
            const std::function<void(std::string_view text, std::string_view configDir)>& read);

} // namespace fuzz
