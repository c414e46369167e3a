// Linked into the shipped programs as a library that comes after all of ours
// (cmake/shipped_programs.cmake), so a program takes these only when its code
// reaches them. The static C++ runtime's own versions build a standard exception
// class with a copy of its message text, which brings in the runtime's string
// classes and their exception family, several times the size of our own code.
// Our code catches every exception with `catch (...)` and reports a failure, so
// one small exception type serves all of them.
#include <new>

namespace std {
void __throw_bad_alloc() {
    throw std::bad_alloc();
}
void __throw_bad_array_new_length() {
    throw std::bad_alloc();
}
void __throw_length_error(const char*) {
    throw std::bad_alloc();
}
void __throw_logic_error(const char*) {
    throw std::bad_alloc();
}
void __throw_out_of_range(const char*) {
    throw std::bad_alloc();
}
void __throw_out_of_range_fmt(const char*, ...) {
    throw std::bad_alloc();
}
void __throw_invalid_argument(const char*) {
    throw std::bad_alloc();
}
void __throw_bad_function_call() {
    throw std::bad_alloc();
}
}  // namespace std
