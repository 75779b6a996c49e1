# runtime_module(NAME DIRS dir... DEPS target...)
# One static library per runtime module, from the .cpp files in runtime/src/<dir>. Users see
# only the public headers of runtime/include; the headers beside the sources are the
# runtime's own.
function(runtime_module name)
    cmake_parse_arguments(MODULE "" "" "DIRS;DEPS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS MODULE_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/runtime/src/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/runtime/include
                                       PRIVATE ${PROJECT_SOURCE_DIR}/runtime/src)
    target_link_libraries(${name} PUBLIC ${MODULE_DEPS})
endfunction()

# game_module(NAME DIRS dir... DEPS target...)
# A library of the game or the application from every .cpp under src/<dir>, included from
# src/ ("game/GameManager.h").
function(game_module name)
    cmake_parse_arguments(MODULE "" "" "DIRS;DEPS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS MODULE_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${MODULE_DEPS})
endfunction()
