# How a folder becomes a target. Sources are found by folder, so adding a file needs no edit here.

function(trevanel_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of everything in a folder but a Main.cpp, which passes the given libraries on to its users.
function(trevanel_library name folder)
    trevanel_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC trevanel_options ${ARGN})
        target_precompile_headers(${name} REUSE_FROM trevanel_precompiled)
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE trevanel_options ${ARGN})
    endif()
endfunction()

# A program of the given sources.
function(trevanel_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE trevanel_options ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM trevanel_precompiled)
endfunction()

# The next layer of the game: src/<folder>, standing on the layer declared before it.
macro(trevanel_layer folder)
    string(REPLACE "/" "_" layer trevanel_${folder})
    trevanel_library(${layer} src/${folder} ${TREVANEL_TOP_LAYER} ${ARGN})
    set(TREVANEL_TOP_LAYER ${layer})
    list(APPEND TREVANEL_LAYERS ${folder})
endmacro()
