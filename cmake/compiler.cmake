# The compiler, its options and the libraries that all code uses.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Corvane needs Clang 19 or later: GCC 12 destroys the temporaries of a co_await twice. "
                        "Run scripts/install-dependencies, then 'cmake --preset release'.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# -fPIC and -pthread are given to everything, so that every target can use the same precompiled headers.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
                    -fPIC -pthread "SHELL:-Xclang -fno-pch-timestamp")
# Without --as-needed every small program would load FFmpeg and its hundred libraries.
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

set(CORVANE_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty")
if(CORVANE_SANITIZERS)
    add_compile_options(-fsanitize=${CORVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVANE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

add_library(corvane_base INTERFACE)
target_include_directories(corvane_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(corvane_base INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
