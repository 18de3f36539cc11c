# How libraries and programs are declared. A target's sources are all the .cpp files of its folder.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick)

set(CORVANE_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <coroutine> <deque> <filesystem> <fstream> <functional> <map> <memory>
    <mutex> <optional> <ranges> <set> <span> <sstream> <string> <thread> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# A target that only precompiles third-party headers, for others to reuse.
function(corvane_precompiled_headers name)
    cmake_parse_arguments(ARG "" "" "HEADERS;DEPENDS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE corvane_base ${ARG_DEPENDS})
    target_precompile_headers(${name} PRIVATE ${CORVANE_COMMON_HEADERS} ${ARG_HEADERS})
endfunction()

add_compile_definitions(QT_NO_KEYWORDS)
corvane_precompiled_headers(common_headers)
corvane_precompiled_headers(qt_headers HEADERS <QObject> <QString> <QVariant> <QColor> <QUrl> DEPENDS Qt6::Gui)

# QT runs moc. OPTIMIZE is for number crunching, which would otherwise crawl under the sanitizers.
function(corvane_configure_target name)
    cmake_parse_arguments(ARG "QT;OPTIMIZE" "" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    target_link_libraries(${name} PUBLIC corvane_base ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
    if(ARG_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_link_libraries(${name} PUBLIC Qt6::Gui)
    endif()
    if(ARG_OPTIMIZE)
        target_compile_options(${name} PRIVATE -O2)
    elseif(ARG_QT)
        target_precompile_headers(${name} REUSE_FROM qt_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()
endfunction()

# corvane_library(NAME [QT] [OPTIMIZE] [DEPENDS ...] [PRIVATE_DEPENDS ...]): the current folder but for main.cpp.
function(corvane_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    corvane_configure_target(${name} ${ARGN})
endfunction()

# corvane_program(NAME SOURCE [QT] [OPTIMIZE] [DEPENDS ...])
function(corvane_program name source)
    add_executable(${name} ${source})
    corvane_configure_target(${name} ${ARGN})
endfunction()

function(corvane_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Compiles the QML files and their scripts below the current folder into a library, as the QML module Corvane.MODULE:
# side by side in qrc:/qml/Corvane/MODULE, where they use each other without imports, so that their names must be
# unique within the library only. Other libraries import the module; the qmldir that exports its types is generated,
# with each file that starts with "pragma Singleton" as a singleton.
function(corvane_qml name module)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml *.js)
    if(NOT files)
        return()
    endif()
    set(qmldir "module Corvane.${module}\n")
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(file MATCHES "\\.qml$")
            cmake_path(GET file STEM type)
            file(STRINGS ${file} first LIMIT_COUNT 1)
            set(kind "")
            if(first STREQUAL "pragma Singleton")
                set(kind "singleton ")
            endif()
            string(APPEND qmldir "${kind}${type} 1.0 ${alias}\n")
        endif()
    endforeach()
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/qmldir)
    file(CONFIGURE OUTPUT ${generated} CONTENT "${qmldir}")
    set_source_files_properties(${generated} PROPERTIES QT_RESOURCE_ALIAS qmldir)
    qt_add_resources(${name} ${name}_qml PREFIX /qml/Corvane/${module} FILES ${files} ${generated})
endfunction()
