// Linked into every shipped program (cmake/shipped_programs.cmake), which are built
// without exceptions. The static C++ runtime's own versions of these functions throw,
// print to a console that a windowed program does not have, or demangle type names,
// and each brings the runtime's unwinder, its exception classes or its demangler
// along: several times the size of our own code. Ours end the program where the
// runtime would throw; `new (std::nothrow)` still answers null.
#include <cstdlib>
#include <new>

namespace {
[[noreturn]] void Fail() {
    std::abort();
}
}  // namespace

void* operator new(std::size_t size) {
    void* memory = std::malloc(size != 0 ? size : 1);
    if (memory == nullptr) Fail();
    return memory;
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size != 0 ? size : 1);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace __gnu_cxx {
// An exception that nothing caught (only from runtime code built with exceptions).
void __verbose_terminate_handler() {
    Fail();
}
}  // namespace __gnu_cxx

namespace std {
// A failed bounds or state check of the standard library (_GLIBCXX_ASSERTIONS).
void __glibcxx_assert_fail(const char*, int, const char*, const char*) noexcept {
    Fail();
}
// Where the containers, strings and std::function would throw.
void __throw_bad_alloc() {
    Fail();
}
void __throw_bad_array_new_length() {
    Fail();
}
void __throw_length_error(const char*) {
    Fail();
}
void __throw_logic_error(const char*) {
    Fail();
}
void __throw_out_of_range(const char*) {
    Fail();
}
void __throw_out_of_range_fmt(const char*, ...) {
    Fail();
}
void __throw_invalid_argument(const char*) {
    Fail();
}
void __throw_bad_function_call() {
    Fail();
}
}  // namespace std
