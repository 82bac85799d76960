# How a folder becomes a target. Sources are found by folder, so adding a file needs no edit here.

function(trevanel_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles headers for the targets that follow, in this folder and below it.
function(trevanel_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE trevanel_options ${ARG_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARG_HEADERS})
    set(TREVANEL_PRECOMPILED ${name} PARENT_SCOPE)
endfunction()

# A library of everything in a folder but a Main.cpp, which passes the given libraries on to its users.
function(trevanel_library name folder)
    trevanel_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC trevanel_options ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${TREVANEL_PRECOMPILED})
endfunction()

# A program of the given sources.
function(trevanel_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE trevanel_options ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM ${TREVANEL_PRECOMPILED})
endfunction()

# The next layer of the game: src/<folder>, standing on the layer declared before it.
macro(trevanel_layer folder)
    string(REPLACE "/" "_" layer trevanel_${folder})
    trevanel_library(${layer} src/${folder} ${TREVANEL_TOP_LAYER} ${ARGN})
    set(TREVANEL_TOP_LAYER ${layer})
    list(APPEND TREVANEL_LAYERS ${folder})
endmacro()
