# Windows tests run under Wine, each in a fresh copy of a template prefix.
set(FQ_WINE_ROOT ${CMAKE_BINARY_DIR}/wine)
set(FQ_WINE_RUNNER ${PROJECT_SOURCE_DIR}/scripts/wine-test.sh)

add_test(NAME wine_template COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-template.sh ${FQ_WINE_ROOT}/template)
set_tests_properties(wine_template PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300)

# fq_windows_test_executable(name SOURCES...): a console GoogleTest program for Wine.
function(fq_windows_test_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE fq_options gtest gtest_main)
endfunction()

# fq_wine_test(NAME n TARGET exe [WINVER v] [DPI n] [DESKTOP WxH] [OWN_DISPLAY] [ARGS ...]
#              [ENVIRONMENT ...] [TIMEOUT s])
# Registers one run of a Windows program under Wine with the chosen Windows release.
# OWN_DISPLAY: a private Xvfb, for tests that look at the screen or the foreground window.
function(fq_wine_test)
  cmake_parse_arguments(T "OWN_DISPLAY" "NAME;TARGET;WINVER;DPI;DESKTOP;TIMEOUT" "ARGS;ENVIRONMENT"
                        ${ARGN})
  set(runner_opts)
  if(T_WINVER)
    list(APPEND runner_opts --winver ${T_WINVER})
  endif()
  if(T_DPI)
    list(APPEND runner_opts --dpi ${T_DPI})
  endif()
  if(T_DESKTOP)
    list(APPEND runner_opts --desktop ${T_DESKTOP})
  endif()
  if(T_OWN_DISPLAY)
    list(APPEND runner_opts --own-display)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 180)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${FQ_WINE_RUNNER} ${runner_opts} -- $<TARGET_FILE:${T_TARGET}> ${T_ARGS})
  set_tests_properties(${T_NAME} PROPERTIES
    FIXTURES_REQUIRED wine_prefix
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "FQ_WINE_ROOT=${FQ_WINE_ROOT};FQ_BUILD_DIR=${CMAKE_BINARY_DIR};${T_ENVIRONMENT}")
endfunction()
