// carryon: plays Carry-On in a window, or with --headless runs it without one; with
// --check-content it checks the content folder instead.
#include <iostream>

#include "main/Application.h"
#include "main/CommandLine.h"
#include "main/ContentCheck.h"
#include "main/gallery/ModelGallery.h"
#include "main/gallery/UiGallery.h"

int main(int argc, char** argv) {
    const CommandLineResult command_line = CommandLine::Parse(argc, argv);
    if (const auto exit_code = CommandLine::Report(command_line, std::cout, std::cerr)) {
        return *exit_code;
    }
    if (command_line.Options.CheckContent) {
        return ContentCheck::Run(command_line.Options, std::cout, std::cerr);
    }
    if (command_line.Options.Gallery) return ModelGallery::Run(command_line.Options, std::cerr);
    if (command_line.Options.UiGallery) return UiGallery::Run(command_line.Options, std::cerr);
    return Application::Run(command_line.Options);
}
