# The shipped programs (the setup and every binary of its payload) are built with
# the win32 compilers by an inner build inside the Windows build tree
# (<build>/shipped); this outer build, with the posix compilers, builds the test
# programs and their own copies of the libraries. The inner build puts its
# binaries where the tests look for them: <build>/fotoquill_setup.exe and
# <build>/resources/payload/built/, and lists them in <build>/shipped_programs.txt
# for the import check.
#
# Why the runtime hooks: GNU ld's script for PE keeps every .eh_frame section, and
# each one points at the code of its object, so --gc-sections cannot drop a function
# of an object that the link pulled in; what shrinks a program is keeping objects of
# the static C++ runtime out of the link altogether.
#
# A new shipped program or DLL: define it inside `if(FQ_SHIPPED_BUILD)` and call
# fq_shipped_program(<target>) on it. That links it statically without symbols or
# unused sections, with the runtime hooks of common/runtime_hooks.cpp, keeps its PE
# header at Windows 4.0 and puts it on the import check's list. The outer build knows only the target `fotoquill_setup`,
# which builds all shipped programs.

option(FQ_SHIPPED_BUILD "This is the inner build of the shipped programs (win32 compilers)" OFF)
set(FQ_SHIPPED_OUTPUT_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where the shipped programs are written")
set(FQ_SHIPPED_LIST ${FQ_SHIPPED_OUTPUT_DIR}/shipped_programs.txt)

if(FQ_SHIPPED_BUILD)
  if(NOT FQ_THREAD_MODEL STREQUAL "win32")
    message(FATAL_ERROR "The shipped programs need the win32 compilers (FQ_THREAD_MODEL=win32)")
  endif()
  # Everything the inner build compiles ends up in a shipped program: small code, one
  # section per function and object so the linker can drop what is not used, no
  # run-time type information (nothing of ours asks for it). No exceptions either:
  # our code reports failures as results, and catching exceptions would bring the
  # runtime's unwinder (a failed allocation ends the program instead, see
  # common/runtime_hooks.cpp; framework/handler_call.h keeps the tests' guards).
  # Without exceptions nothing unwinds, so no unwind tables (about 12 KB of the setup).
  # Static locals without thread-safe initialisation, whose guard could throw: our
  # programs initialise them on their one thread. The standard library's checks on,
  # which also keep its std::string out of the prebuilt runtime, where the linker
  # could only take all of it.
  # The source and build folders are mapped away, so that no path of the machine that
  # built them ends up in the programs (same bytes from any two folders).
  # -Oz and a 4-byte stack alignment (all Windows promises a 32-bit program, and no shipped
  # program uses SSE) keep the setup within its size goal.
  set(FQ_SHIPPED_COMPILE_OPTIONS -Oz -mpreferred-stack-boundary=2 -ffunction-sections
      -fdata-sections -fno-rtti -fno-exceptions
      -fno-asynchronous-unwind-tables -fno-unwind-tables
      -fno-threadsafe-statics -D_GLIBCXX_ASSERTIONS
      -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
  target_compile_options(fq_options INTERFACE ${FQ_SHIPPED_COMPILE_OPTIONS})
  # Link-time optimisation drops and merges across our libraries what -Os alone keeps.
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
  # GNU ld's script for PE keeps every .eh_frame, though nothing in our programs reads
  # them: without exceptions nothing unwinds, and the runtime registers them only beside
  # libgcc's DLL, which a static program never has. The same script without that KEEP
  # lets --gc-sections drop the runtime objects' tables (about 3 KB of the setup).
  execute_process(COMMAND ${CMAKE_LINKER} --verbose OUTPUT_VARIABLE ld_verbose)
  string(REGEX REPLACE "^.*\n=+\n(.*)\n=+\n.*$" "\\1" ld_script "${ld_verbose}")
  string(REPLACE "KEEP(*(.eh_frame*))" "*(.eh_frame*)" ld_script "${ld_script}")
  if(ld_script STREQUAL ld_verbose OR NOT ld_script MATCHES "[.]eh_frame")
    message(FATAL_ERROR "Cannot read the linker's default script from ${CMAKE_LINKER} --verbose")
  endif()
  set(FQ_SHIPPED_LINK_SCRIPT ${CMAKE_BINARY_DIR}/shipped_programs.ld)
  file(WRITE ${FQ_SHIPPED_LINK_SCRIPT} "${ld_script}\n")
  add_library(shipped_runtime_hooks OBJECT ${PROJECT_SOURCE_DIR}/common/runtime_hooks.cpp)
  target_compile_options(shipped_runtime_hooks PRIVATE -Wall -Wextra -Werror ${FQ_SHIPPED_COMPILE_OPTIONS})

  function(fq_shipped_program target)
    target_link_libraries(${target} PRIVATE shipped_runtime_hooks)
    # One link-time partition: GCC 12 stops with an internal error (binds_to_current_def_p)
    # when a symbol's uses are split over partitions, as the uninstaller's link showed.
    target_link_options(${target} PRIVATE -flto-partition=one)
    # No link time in the PE header either, and no DLL base derived from the output path
    # (ld's automatic base hashes it): the programs' hash is a property of the commit.
    target_link_options(${target} PRIVATE -s -Wl,--gc-sections -Wl,--no-insert-timestamp
      -Wl,--disable-auto-image-base
      -Wl,-T,${FQ_SHIPPED_LINK_SCRIPT}
      # The link map lets a test see which parts of the C runtime came in.
      -Wl,-Map=${CMAKE_CURRENT_BINARY_DIR}/${target}.map
      -Wl,--major-os-version,4,--minor-os-version,0
      -Wl,--major-subsystem-version,4,--minor-subsystem-version,0)
    set_property(GLOBAL APPEND PROPERTY FQ_SHIPPED_TARGETS ${target})
  endfunction()

  # Written once every folder has declared its programs.
  function(fq_write_shipped_list)
    get_property(targets GLOBAL PROPERTY FQ_SHIPPED_TARGETS)
    set(lines "")
    foreach(target ${targets})
      string(APPEND lines "$<TARGET_FILE:${target}>\n")
    endforeach()
    file(GENERATE OUTPUT ${FQ_SHIPPED_LIST} CONTENT "${lines}")
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fq_write_shipped_list)
  return()
endif()

set(FQ_SHIPPED_JOBS 2 CACHE STRING "Parallel jobs of the inner build of the shipped programs")
include(ExternalProject)
ExternalProject_Add(shipped_programs
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/shipped
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DFQ_THREAD_MODEL=win32
             -DFQ_SHIPPED_BUILD=ON -DFQ_SHIPPED_OUTPUT_DIR=${CMAKE_BINARY_DIR}
             -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel ${FQ_SHIPPED_JOBS}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${CMAKE_BINARY_DIR}/fotoquill_setup.exe ${FQ_SHIPPED_LIST}
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)
# The name the tests and scripts build and depend on.
add_custom_target(fotoquill_setup)
add_dependencies(fotoquill_setup shipped_programs)
