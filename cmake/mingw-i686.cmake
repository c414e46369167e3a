# Cross-compiles for 32-bit Windows with mingw-w64. FQ_THREAD_MODEL picks the
# compilers: "win32" for the shipped programs, whose import tables must not
# hold the POSIX thread library's newer kernel32 functions; "posix" (the
# default) for the test programs, because GoogleTest and the tests need
# std::mutex and std::thread, which the win32 thread model of GCC 12 lacks.
if(NOT FQ_THREAD_MODEL)
  set(FQ_THREAD_MODEL posix)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FQ_THREAD_MODEL)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${FQ_THREAD_MODEL})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${FQ_THREAD_MODEL})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
