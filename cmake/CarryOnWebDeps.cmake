# Third-party libraries for the Emscripten build. GLFW 3, WebGL 2 and OpenAL are built into
# Emscripten (its downloadable ports are not reachable here). Header-only libraries come from
# Debian's packages through a folder of symlinks: adding /usr/include itself would pull the
# host's libc and C++ headers over Emscripten's.
# Run em++ with NODE_PATH=/usr/share/nodejs (the presets set it).

# C++ exceptions are off by default in Emscripten; tests and the frame-boundary error report
# need them. WebAssembly's own exceptions (every browser with WebGL 2 and Node 20 run them) cost
# far less code than the JavaScript emulation: the page's wasm is about a tenth smaller. Set for
# every target, GoogleTest included, so the ABI matches.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Link-time optimisation: the page's wasm comes out about 7 % smaller.
add_compile_options(-flto)
add_link_options(-flto)

set(CARRYON_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${CARRYON_WEB_INCLUDE}")
foreach(header_dir glm nlohmann stb)
    if(NOT EXISTS "/usr/include/${header_dir}")
        message(FATAL_ERROR "Carry-On web build: /usr/include/${header_dir} is missing "
                            "(install the Debian package that ships it; see tools/lib/install-deps.sh)")
    endif()
    file(CREATE_LINK "/usr/include/${header_dir}" "${CARRYON_WEB_INCLUDE}/${header_dir}" SYMBOLIC)
endforeach()

add_library(carryon_dep_glm INTERFACE)
target_include_directories(carryon_dep_glm SYSTEM INTERFACE "${CARRYON_WEB_INCLUDE}")
add_library(carryon::glm ALIAS carryon_dep_glm)

add_library(carryon_dep_json INTERFACE)
target_include_directories(carryon_dep_json SYSTEM INTERFACE "${CARRYON_WEB_INCLUDE}")
add_library(carryon::json ALIAS carryon_dep_json)

add_library(carryon_dep_stb INTERFACE)
target_include_directories(carryon_dep_stb SYSTEM INTERFACE
    "${CARRYON_WEB_INCLUDE}" "${CARRYON_WEB_INCLUDE}/stb")
add_library(carryon::stb ALIAS carryon_dep_stb)

# No carryon::pugixml on the web: Debian ships pugixml only prebuilt for the host (no sources to
# compile with em++), and XML records are a desktop-only feature (the browser has no file
# export). src/platform/storage/Xml* and its tests stay out of the web build. Its headers are
# there all the same, because the game's record descriptions (CSceneConfigEntry) name pugixml
# types in templates that the web build never instantiates.
foreach(header pugixml.hpp pugiconfig.hpp)
    if(EXISTS "/usr/include/${header}")
        file(CREATE_LINK "/usr/include/${header}" "${CARRYON_WEB_INCLUDE}/${header}" SYMBOLIC)
    endif()
endforeach()

add_library(carryon_dep_gl INTERFACE)
target_link_options(carryon_dep_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(carryon::gl ALIAS carryon_dep_gl)

# No OpenAL in the page: sound goes straight to Web Audio (src/platform/audio/web/), which is
# smaller than Emscripten's OpenAL emulation.
add_library(carryon_dep_openal INTERFACE)
add_library(carryon::openal ALIAS carryon_dep_openal)

add_library(carryon_dep_glfw INTERFACE)
target_link_options(carryon_dep_glfw INTERFACE -sUSE_GLFW=3)
add_library(carryon::glfw ALIAS carryon_dep_glfw)

# GoogleTest compiled from Debian's sources by em++; there are no threads in this build.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
add_library(carryon_dep_gtest INTERFACE)
target_link_libraries(carryon_dep_gtest INTERFACE gtest_main gmock)
add_library(carryon::gtest ALIAS carryon_dep_gtest)

# How a test program runs under node: one .js with the wasm inside, memory that grows, exit code
# passed to node, and the host file system visible (tests read content/ and write temp files).
add_library(carryon_web_node_runtime INTERFACE)
target_link_options(carryon_web_node_runtime INTERFACE
    -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sNODERAWFS=1)
