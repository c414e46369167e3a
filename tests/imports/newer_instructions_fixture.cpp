// A program built for SSE2 (by its compile flags), whose floating-point arithmetic
// the instruction check must refuse.
#include <cstdlib>

int main(int argc, char** argv) {
    volatile double scale = argc > 1 ? std::atof(argv[1]) : 1.5;
    return static_cast<int>(scale * 100.0 / 3.0);
}
