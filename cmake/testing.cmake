# How test programs and the libraries of fixtures they share are declared.

find_package(GTest REQUIRED)
include(GoogleTest)

corvane_precompiled_headers(test_headers HEADERS <gtest/gtest.h> <gmock/gmock.h> DEPENDS GTest::gmock)

function(corvane_configure_test_target name)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC corvane_base GTest::gmock ${ARGN})
    target_precompile_headers(${name} REUSE_FROM test_headers)
endfunction()

# corvane_test_library(NAME DEPENDENCY...): the fixtures of the current folder, which are all files but *_test.cpp.
function(corvane_test_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
    add_library(${name} STATIC ${sources})
    corvane_configure_test_target(${name} ${ARGN})
endfunction()

# corvane_tests(NAME [PROCESSORS N] [TIMEOUT SECONDS] DEPENDS ...): one program of the current folder's *_test.cpp
# files. PROCESSORS is the number of cores that one of its tests keeps busy; TIMEOUT replaces the presets' limit.
function(corvane_tests name)
    cmake_parse_arguments(ARG "" "PROCESSORS;TIMEOUT" "DEPENDS" ${ARGN})
    if(NOT ARG_PROCESSORS)
        set(ARG_PROCESSORS 1)
    endif()
    set(timeout)
    if(ARG_TIMEOUT)
        set(timeout TIMEOUT ${ARG_TIMEOUT})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *_test.cpp)
    add_executable(${name} ${sources})
    corvane_configure_test_target(${name} test_support ${ARG_DEPENDS})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${name} PROCESSORS ${ARG_PROCESSORS} ${timeout})
endfunction()
