// Linked into every shipped program (cmake/shipped_programs.cmake). The static C++
// runtime's defaults for these two endings print a demangled type or a failed
// library check to a console that a windowed program does not have, and bring the
// runtime's whole name demangler and debug-mode printing along; ours end the
// program as the defaults do once they have printed.
#include <cstdlib>

namespace __gnu_cxx {
// An exception that nothing caught.
void __verbose_terminate_handler() {
    std::abort();
}
}  // namespace __gnu_cxx

namespace std {
// A failed bounds or state check of the standard library (_GLIBCXX_ASSERTIONS).
void __glibcxx_assert_fail(const char*, int, const char*, const char*) noexcept {
    std::abort();
}
}  // namespace std
