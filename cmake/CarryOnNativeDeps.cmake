# Third-party libraries for the native build, all from Debian packages (tools/lib/install-deps.sh
# installs them). Each is wrapped in a carryon::<name> interface target so the targets below read
# the same on native and web.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json 3 CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(glfw3 3.3 CONFIG REQUIRED)
pkg_check_modules(CARRYON_EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(CARRYON_GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(CARRYON_OPENAL REQUIRED IMPORTED_TARGET openal)
find_path(CARRYON_STB_DIR stb/stb_truetype.h REQUIRED)

add_library(carryon_dep_glm INTERFACE)
target_link_libraries(carryon_dep_glm INTERFACE glm::glm)
add_library(carryon::glm ALIAS carryon_dep_glm)

add_library(carryon_dep_json INTERFACE)
target_link_libraries(carryon_dep_json INTERFACE nlohmann_json::nlohmann_json)
add_library(carryon::json ALIAS carryon_dep_json)

# Both <stb/stb_truetype.h> and <stb_truetype.h> resolve.
add_library(carryon_dep_stb INTERFACE)
target_include_directories(carryon_dep_stb SYSTEM INTERFACE "${CARRYON_STB_DIR}/stb")
add_library(carryon::stb ALIAS carryon_dep_stb)

add_library(carryon_dep_pugixml INTERFACE)
target_link_libraries(carryon_dep_pugixml INTERFACE pugixml::pugixml)
add_library(carryon::pugixml ALIAS carryon_dep_pugixml)

# GLES 3 through GLESv2 (libglvnd), EGL for windowless offscreen contexts.
add_library(carryon_dep_gl INTERFACE)
target_link_libraries(carryon_dep_gl INTERFACE PkgConfig::CARRYON_GLES PkgConfig::CARRYON_EGL)
add_library(carryon::gl ALIAS carryon_dep_gl)

add_library(carryon_dep_openal INTERFACE)
target_link_libraries(carryon_dep_openal INTERFACE PkgConfig::CARRYON_OPENAL)
add_library(carryon::openal ALIAS carryon_dep_openal)

add_library(carryon_dep_glfw INTERFACE)
target_link_libraries(carryon_dep_glfw INTERFACE glfw)
add_library(carryon::glfw ALIAS carryon_dep_glfw)

# GoogleTest: the prebuilt Debian libraries (libgtest-dev, libgmock-dev), else its sources.
find_package(GTest CONFIG QUIET)
if(NOT TARGET GTest::gtest_main)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
endif()
add_library(carryon_dep_gtest INTERFACE)
target_link_libraries(carryon_dep_gtest INTERFACE GTest::gtest_main GTest::gmock Threads::Threads)
add_library(carryon::gtest ALIAS carryon_dep_gtest)

if(CARRYON_BUILD_BENCHMARKS)
    find_package(benchmark CONFIG REQUIRED)
    add_library(carryon_dep_benchmark INTERFACE)
    target_link_libraries(carryon_dep_benchmark INTERFACE benchmark::benchmark_main)
    add_library(carryon::benchmark ALIAS carryon_dep_benchmark)
endif()
