# Helpers that keep the per-module CMake files short and alike.

# kk_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LOCK <resource>])
# A GoogleTest executable whose tests are registered with CTest. Widget tests
# run on Qt's offscreen platform; the source folder is handed in so tests can
# find their fixtures and golden files. Tests that share an outside resource
# (a print queue and its output folder) name it as LOCK, so CTest runs them
# one at a time even with -j.
function(kk_add_test)
  cmake_parse_arguments(ARG "" "NAME;LOCK" "SOURCES;LIBS" ${ARGN})
  if(KK_FUZZ)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE KK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set(lock)
  if(ARG_LOCK)
    set(lock RESOURCE_LOCK ${ARG_LOCK})
  endif()
  # One value per property: the discovered tests' properties are passed on
  # as a flat list, which would split a list value into stray names.
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${lock} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8")
endfunction()

# kk_add_benchmark(NAME <name> SOURCES <files...> LIBS <targets...>)
function(kk_add_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT KK_BENCH OR KK_FUZZ OR KK_SANITIZE OR NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# kk_add_fuzz_target(NAME <name> SOURCES <files...> LIBS <targets...>)
# With KK_FUZZ a libFuzzer binary; otherwise the same entry point linked with a
# plain main that replays the saved corpus fuzz/corpus/<name>, run by CTest.
function(kk_add_fuzz_target)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
  if(KK_FUZZ)
    target_link_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(${ARG_NAME} PRIVATE kk_fuzz_replay)
    add_test(NAME ${ARG_NAME}.corpus
             COMMAND ${ARG_NAME} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${ARG_NAME})
    set_tests_properties(${ARG_NAME}.corpus PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
endfunction()
