# Source globbing. CONFIGURE_DEPENDS makes the build re-glob, so a new file (or a first file in
# a folder that was empty) is picked up by the next build without reconfiguring by hand.

# carryon_glob(<out_var> <folder>... [EXCLUDE <regex>...])
# Collects **/*.cpp under each folder (relative to the source root), minus paths matching any
# EXCLUDE regex.
function(carryon_glob out_var)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
    set(patterns "")
    foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
        list(APPEND patterns "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    endforeach()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    foreach(regex IN LISTS arg_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "${regex}")
    endforeach()
    list(SORT found)
    set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# carryon_link_existing(<target> <PUBLIC|PRIVATE|INTERFACE> <lib>...)
# Links the listed targets that exist; a layer whose folder has no sources yet has no target.
function(carryon_link_existing target scope)
    foreach(lib IN LISTS ARGN)
        if(TARGET ${lib})
            target_link_libraries(${target} ${scope} ${lib})
        endif()
    endforeach()
endfunction()
