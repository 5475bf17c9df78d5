/*
 * Turns the command line into options and hands them to the application, whose result becomes the
 * exit code; a parse error ends with 2 and a help request with 0.
 */
#include "app/Application.h"
#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    // The views borrow argv's characters, skipping the program name.
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto parsed = pr::CommandLine::Parse(arguments);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "pinropes: " << *error << "\n" << pr::CommandLine::Usage("pinropes");
        return 2;
    }
    // std::get throws if the error text is held, so that case must return first.
    const auto& options = std::get<pr::CommandLineOptions>(parsed);
    if (options.help) {
        std::cout << pr::CommandLine::Usage("pinropes");
        return 0;
    }
    return pr::Application::Run(options);
}
