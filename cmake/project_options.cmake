# Compiler and linker settings shared by every target of ours.
add_library(fq_options INTERFACE)
target_compile_options(fq_options INTERFACE -Wall -Wextra -Werror)
if(WIN32)
  # Statically linked so that every .exe runs with system DLLs only.
  target_link_options(fq_options INTERFACE -static -static-libgcc -static-libstdc++)
  target_compile_definitions(fq_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
else()
  set(FQ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(fq_options INTERFACE ${FQ_SANITIZERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Coverage for the fuzzers in every library they reach, not only in the fuzz targets.
    target_compile_options(fq_options INTERFACE -fsanitize=fuzzer-no-link)
  endif()
  target_link_options(fq_options INTERFACE ${FQ_SANITIZERS})
endif()

# fq_core_library(name SOURCES...): an OS-free library, built in both presets.
function(fq_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC fq_options)
endfunction()
