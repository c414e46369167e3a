#pragma once
// Calls a handler of ours from a procedure that the system called, so that nothing
// unwinds into the system's code. The shipped programs are built without exceptions
// (a failed allocation ends the program where it happens); builds with exceptions,
// such as the tests', turn any exception into `onException`.
template <class Result, class Handler>
Result CallHandler(Handler handler, Result onException) {
#if __cpp_exceptions
    try {
        return handler();
    } catch (...) {
        return onException;
    }
#else
    static_cast<void>(onException);
    return handler();
#endif
}
