// Command lines of any length and content: option search, value cutting, unquoting, the help
// switch and the trace file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/help_switch.h"
#include "setup/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string commandLine(reinterpret_cast<const char*>(data), size);
    commandLine = commandLine.c_str();  // a command line ends at its first zero
    HasSilentSwitch(commandLine.c_str());
    AsksForHelp(commandLine.c_str());
    char log[kOptionValueSize];
    if (FindLogOption(commandLine.c_str(), log) && std::strlen(log) >= sizeof log) __builtin_trap();

    InstallOptions options = {};
    ApplyCommandLineOptions(commandLine.c_str(), options);
    if (std::strlen(options.targetFolder) >= sizeof options.targetFolder) __builtin_trap();
    if (std::strlen(options.iniFolder) >= sizeof options.iniFolder) __builtin_trap();
    int any = 0;
    for (int flag : options.associations) any |= flag;
    if ((any != 0) != (options.anyAssociation != 0)) __builtin_trap();

    // The cutter with every name length and limit a caller could pass.
    if (size > 2) {
        int nameLength = data[0] % 40;
        int limit = data[1] * 3;
        char value[kOptionValueSize];
        const char* option = commandLine.size() >= 2 ? commandLine.c_str() + 2 : "";
        CutOptionValue(option, value, nameLength, limit);
        if (std::strlen(value) >= sizeof value) __builtin_trap();
        UnquoteValue(value);
    }
    return 0;
}
