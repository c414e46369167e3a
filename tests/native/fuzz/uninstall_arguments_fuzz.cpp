// The uninstaller's command line, which anyone who starts it can write.
#include <cstddef>
#include <cstdint>
#include <string>

#include "uninstall/uninstall_arguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    line = line.c_str();
    UninstallArguments arguments = ParseUninstallArguments(line.c_str());
    // A hand-over is all or nothing, and survives the copy's own command line.
    if (arguments.isCopy != !arguments.installFolder.empty()) __builtin_trap();
    if (!arguments.isCopy && (arguments.pipeHandle != 0 || arguments.originalProcess != 0 ||
                              arguments.tokenPipe != 0 || !arguments.token.empty()))
        __builtin_trap();
    if (arguments.isCopy && arguments.installFolder.find('"') == std::string::npos) {
        UninstallArguments again =
            ParseUninstallArguments(CopyCommandLine("C:\\T\\u.exe", arguments).c_str());
        if (!again.isCopy || again.installFolder != arguments.installFolder ||
            again.pipeHandle != arguments.pipeHandle || again.token != arguments.token ||
            again.tokenPipe != arguments.tokenPipe || again.silent != arguments.silent ||
            again.logFile != arguments.logFile)
            __builtin_trap();
    }
    return 0;
}
