// A program that uses the C runtime's formatted printing and number conversion,
// which the runtime check must find in its link map.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", argc);
    return static_cast<int>(std::strtod(argc > 1 ? argv[1] : text, nullptr));
}
