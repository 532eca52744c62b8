# Compiles through ccache when it is installed, so a second build of the same sources (another
# preset, a fresh clone, CI) costs little. An explicit launcher from the command line wins.
option(CARRYON_USE_CCACHE "Compile through ccache when it is available" ON)

if(CARRYON_USE_CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(CARRYON_CCACHE_PROGRAM ccache)
    if(CARRYON_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER "${CARRYON_CCACHE_PROGRAM}")
        set(CMAKE_C_COMPILER_LAUNCHER "${CARRYON_CCACHE_PROGRAM}")
        message(STATUS "Carry-On: compiling through ${CARRYON_CCACHE_PROGRAM}")
    endif()
endif()
