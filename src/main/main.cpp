// carryon: plays Carry-On in a window, or with --headless runs it without one.
#include <iostream>

#include "main/Application.h"
#include "main/CommandLine.h"

int main(int argc, char** argv) {
    const CommandLineResult command_line = CommandLine::Parse(argc, argv);
    if (const auto exit_code = CommandLine::Report(command_line, std::cout, std::cerr)) {
        return *exit_code;
    }
    return Application::Run(command_line.Options);
}
