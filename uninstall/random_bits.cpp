#include "uninstall/random_bits.h"

#include <windows.h>

#include "common/advapi_function.h"
#include "common/content_hash.h"

namespace {
std::uint64_t MixedMoment() {
    static DWORD calls = 0;
    LARGE_INTEGER counter = {};
    QueryPerformanceCounter(&counter);
    DWORD values[] = {GetTickCount(),
                      GetCurrentProcessId(),
                      GetCurrentThreadId(),
                      static_cast<DWORD>(counter.LowPart),
                      static_cast<DWORD>(counter.HighPart),
                      ++calls};
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ContentHash hash;
    hash.Add(values, sizeof values);
    hash.Add(&now, sizeof now);
    hash.Add(&counter, sizeof counter);
    return hash.Value();
}
}  // namespace

std::uint64_t RandomBits() {
    // RtlGenRandom, exported by name as SystemFunction036 since XP.
    using GenRandom = BOOLEAN(WINAPI*)(PVOID, ULONG);
    auto generate = AdvapiFunction<GenRandom>("SystemFunction036");
    std::uint64_t value = 0;
    if (generate != nullptr && generate(&value, sizeof value)) return value;
    return MixedMoment();
}
