// The swap journal as both programs read it at their start: a file in the installation folder
// that anyone with write access there could have changed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/path_checks.h"
#include "common/swap_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = "C:\\Programme\\Fotoquill\\";
    std::string text(reinterpret_cast<const char*>(data), size);
    SwapPlan plan;
    SwapState state = SwapState::Open;
    if (!ParseSwapJournal(text, folder, &plan, &state)) return 0;
    // Whatever was accepted lies below the folder, and survives a rewrite.
    for (const std::string& created : plan.createdFolders) {
        if (!IsPlainAbsolutePath(created) || IsDriveRoot(created)) __builtin_trap();
    }
    for (const SwapEntry& entry : plan.entries) {
        for (const std::string* path : {&entry.target, &entry.staged, &entry.backup}) {
            if (!IsBelowFolder(*path, folder) || !IsPlainAbsolutePath(*path)) __builtin_trap();
        }
    }
    SwapPlan again;
    SwapState stateAgain = SwapState::Open;
    std::string written = FormatSwapJournal(plan, state);
    if (!ParseSwapJournal(written, folder, &again, &stateAgain) || stateAgain != state ||
        FormatSwapJournal(again, stateAgain) != written)
        __builtin_trap();
    return 0;
}
