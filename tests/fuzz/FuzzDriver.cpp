/*
 * Feeds a reader first with the files of a corpus and then with mutants made from them, and stops
 * at the first exception that escapes. The options are read and the corpus is loaded into memory
 * before the loop starts. The exit code is 0 when all inputs were read, 1 when one escaped the
 * reader and 2 when there was nothing to run.
 */
#include "tests/fuzz/FuzzDriver.h"

#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"
#include "tests/fuzz/FuzzMutator.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fuzz {

namespace {

// The values used when an option is not given; the corpus has no default and must be named.
struct Options {
    std::uint64_t mutants = 1000;
    std::uint64_t seed = 1;
    std::string configDir;
    std::vector<std::filesystem::path> corpus;
};

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, line ends included. A file that can't be opened
    // gives an empty text.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        // An option that takes a value matches only if another argument follows. A trailing
        // "--seed" therefore drops to the "--" branch below and is refused like an unknown option.
        if (argument == "--mutants" && hasValue) {
            options.mutants = std::stoull(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            options.seed = std::stoull(argv[++i]);
        } else if (argument == "--config" && hasValue) {
            options.configDir = argv[++i];
        } else if (argument.starts_with("--")) {
            return false;
        } else {
            options.corpus.emplace_back(argument);
        }
    }
    return !options.corpus.empty();
}

std::vector<std::string> LoadCorpus(const std::vector<std::filesystem::path>& entries) {
    std::vector<std::string> corpus;
    for (const auto& entry : entries) {
        // Directories are searched with all their subdirectories, and only regular files are
        // taken; any other entry is read directly as a file.
        if (std::filesystem::is_directory(entry)) {
            for (const auto& file : std::filesystem::recursive_directory_iterator(entry))
                if (file.is_regular_file()) corpus.push_back(ReadFile(file.path()));
        } else {
            corpus.push_back(ReadFile(entry));
        }
    }
    return corpus;
}

} // namespace

int RunFuzz(int argc, char** argv, std::string_view name,
            const std::function<void(std::string_view text, std::string_view configDir)>& read) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << "usage: " << name << " [--mutants N] [--seed S] [--config DIR] CORPUS...\n";
        return 2;
    }
    const std::vector<std::string> corpus = LoadCorpus(options.corpus);
    if (corpus.empty()) {
        std::cerr << name << ": the corpus is empty\n";
        return 2;
    }
    // The readers log every refusal; thousands of lines would hide the progress.
    pr::Log::SetMinimumLevel(pr::LogLevel::Exception);
    // The seed is printed on failure and in the summary, so that a run can be started again with
    // the same one.
    FuzzMutator mutator(options.seed);
    const auto started = std::chrono::steady_clock::now();
    // How many mutants still were JSON: a mutator that only makes broken text tests only the parser.
    std::uint64_t stillJson = 0;
    // The corpus itself first, then the mutants.
    for (std::uint64_t i = 0; i < corpus.size() + options.mutants; ++i) {
        // With 3 corpus files, inputs 0 to 2 are the files themselves and input 3 is the first
        // mutant. Mutants are made from the loaded corpus, not from earlier mutants.
        const std::string text = i < corpus.size() ? corpus[i] : mutator.Mutate(corpus);
        if (i >= corpus.size() && pr::JsonInput::Parse(text)) ++stillJson;
        try {
            read(text, options.configDir);
        } catch (const std::exception& error) {
            // Saves the input in the working directory, byte for byte. The stream is a temporary,
            // so the file is written and closed before the return.
            std::ofstream(std::string(name) + "-failure.json", std::ios::binary) << text;
            std::cerr << name << ": input " << i << " (seed " << options.seed
                      << ") escaped the reader: " << error.what() << "\n";
            return 1;
        }
        // At least 1, since fewer than ten mutants would give 0 and the remainder below would
        // divide by it. 1000 mutants report after each 100, 5 mutants after each one.
        const std::uint64_t tenth = std::max<std::uint64_t>(1, options.mutants / 10);
        if (i >= corpus.size() && (i - corpus.size() + 1) % tenth == 0)
            std::cout << name << ": " << (i - corpus.size() + 1) << " of " << options.mutants
                      << " mutants read" << std::endl;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << name << ": " << corpus.size() << " corpus inputs and " << options.mutants << " mutants ("
              << stillJson << " of them still JSON) read in " << seconds << " s, seed " << options.seed
              << std::endl;
    return 0;
}

} // namespace fuzz
