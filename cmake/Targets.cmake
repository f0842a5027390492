# wexla_precompile(<name> HEADERS <header>... LINKS <target>...)
# A precompiled header that any number of targets can name as their PRECOMPILED.
function(wexla_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# wexla_target(<name> <STATIC|SHARED|EXECUTABLE> <folder> [EXCEPT <subfolder>...]
#              [PRECOMPILED <name>] [USES <target>...] [HIDES <target>...])
# Everything in the folder is one target. Its headers may include what it USES; what it HIDES
# appears in its .cpp files only.
function(wexla_target name kind folder)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "EXCEPT;USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${folder}/*.cpp ${folder}/*.h)
    foreach(subfolder IN LISTS ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${subfolder}/")
    endforeach()

    if(NOT sources MATCHES "\\.cpp")
        if(NOT kind STREQUAL "EXECUTABLE")
            add_library(${name} INTERFACE)
            target_link_libraries(${name} INTERFACE ${ARG_USES})
        endif()
        return()
    elseif(kind STREQUAL "EXECUTABLE")
        add_executable(${name} ${sources})
    else()
        add_library(${name} ${kind} ${sources})
    endif()

    # CMake 3.25 does not run moc for a header that the glob has newly found, unless this is gone.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)

    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    if(ARG_PRECOMPILED)
        target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
    endif()
endfunction()

# wexla_resources(<target> <name> <base folder> <prefix> <file>...)
# Compiles files into the target; each is then read from ":<prefix>/<its path below the base>".
function(wexla_resources target name base prefix)
    qt_add_resources(${target} ${name} PREFIX ${prefix} BASE ${base} FILES ${ARGN} OPTIONS --no-zstd)
endfunction()
