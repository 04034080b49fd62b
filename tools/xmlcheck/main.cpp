// xmlcheck: reads XML files exactly as the programs do, for the people who write them.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "AutodetectCommand.h"
#include "CheckCommand.h"
#include "Command.h"
#include "JsonCommand.h"
#include "ValueCommand.h"
#include "ViewCommand.h"
#include "WriteCommand.h"

namespace {

// Drives both the dispatch and the usage text, so a new command needs just a row here. The two
// numbers are the required and the optional arguments: view, with 1 and 1, takes one or two.
const Command kCommands[] = {
    {L"check", 1, 0, "FILE", runCheck},           {L"json", 1, 0, "FILE", runJson},
    {L"write", 2, 0, "FILE OUT", runWrite},       {L"value", 2, 0, "TYPE TEXT", runValue},
    {L"view", 1, 1, "FILE [SECONDARY]", runView}, {L"autodetect", 2, 0, "PROFILES ADAPTER", runAutodetect},
};

// Returns the exit code as well, so that callers can return its result directly. Writing to stderr
// keeps usage text out of the results on stdout.
int printUsage() {
    std::fputs("usage:\n", stderr);
    for (const Command& command : kCommands)
        std::fprintf(stderr, "  xmlcheck %ls %s\n", command.name, command.usage);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2)
        return printUsage();
    const std::wstring name = argv[1];
    // With argc at least 2 this range is valid, and empty when just the command name was given.
    const std::vector<std::wstring> arguments(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
        if (name != command.name)
            continue;
        // Commands index their arguments without checking, so the count must be settled before the
        // call.
        if (arguments.size() < command.argumentCount ||
            arguments.size() > command.argumentCount + command.optionalCount)
            return printUsage();
        try {
            return command.run(arguments);
        } catch (const std::exception& error) {
            std::printf("error: %s\n", error.what());
            return 1;
        }
    }
    return printUsage();
}
