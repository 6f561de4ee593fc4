/*
 * Parses the arguments after the program name, then returns the status of whatever handled them:
 * the parser itself, the terminal game or the headless run.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/TerminalPlay.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParsedCommand cmd = app::ParseCommandLine(args, std::cout, std::cerr);
    if (cmd.kind == app::ParsedCommand::Kind::Exit) return cmd.exitCode;
    if (cmd.kind == app::ParsedCommand::Kind::Play) return app::PlayInTerminal(cmd.run, std::cout);
    return app::RunHeadless(cmd.run, std::cout);
}
