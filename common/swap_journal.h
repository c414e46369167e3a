#pragma once
// The text of a swap journal: the state of the swap, the folders the install
// created and, per file, its target, staged and backup names. Paths of files are
// kept relative to the target folder, the journal's own home, so a journal can
// only ever name files below it.
#include <string>

#include "common/file_swap.h"

std::string FormatSwapJournal(const SwapPlan& plan, SwapState state);

// Reads a journal found in folder (final backslash) into plan. False, with plan
// untouched, for a text that is not a journal or names anything outside folder
// and the levels above it.
bool ParseSwapJournal(const std::string& text, const std::string& folder, SwapPlan* plan,
                      SwapState* state);
