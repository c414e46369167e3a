#pragma once
// Message pumping for tests that run windows on their own thread.
#include <windows.h>

#include <functional>

// Dispatches this thread's messages for about ms milliseconds.
void PumpMessagesFor(DWORD ms);
// Dispatches messages until done() holds or timeoutMs pass; the last value of done().
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000);
