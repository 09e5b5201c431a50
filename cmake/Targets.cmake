set(VELMORA_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# velmora_target(NAME LIBRARY|PROGRAM [FOLDERS folder...] [FILES file...] [LINK target...] [PRECOMPILE header...])
#
# Makes a target of every source file below the folders. A library leaves out main.cpp.
function(velmora_target name kind)
    cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;LINK;PRECOMPILE" ${ARGN})
    set(sources)
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(kind STREQUAL "LIBRARY")
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    foreach(file IN LISTS ARG_FILES)
        file(GLOB found CONFIGURE_DEPENDS ${file})
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()

    if(kind STREQUAL "LIBRARY")
        add_library(${name} STATIC ${sources})
    else()
        add_executable(${name} ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_LINK})

    if(VELMORA_PRECOMPILE AND ARG_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${VELMORA_STANDARD_HEADERS} ${ARG_PRECOMPILE})
    endif()
endfunction()
