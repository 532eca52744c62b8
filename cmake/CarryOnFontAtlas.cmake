# The UI font: Lato Black (Debian's fonts-lato) baked into a signed-distance-field atlas,
# generated into the build folder as a C++ source for the platform library. The baker is built
# and run with the host's compiler at configure time, so the web build (which cross-compiles
# everything else) gets the same atlas. It runs again when the baker, the font or the settings
# change.
set(CARRYON_FONT_FILE "/usr/share/fonts/truetype/lato/Lato-Black.ttf" CACHE FILEPATH
    "TrueType font the UI text is baked from")
set(CARRYON_FONT_EM_PIXELS 28 CACHE STRING "Em size of the baked glyphs, in atlas pixels")
set(CARRYON_FONT_SDF_PADDING 4 CACHE STRING "Distance field reach around a glyph, in atlas pixels")
# Characters beyond printable ASCII that the game's texts use (UTF-8).
set(CARRYON_FONT_EXTRA_CHARACTERS "" CACHE STRING "Extra characters to bake")

if(NOT EXISTS "${CARRYON_FONT_FILE}")
    message(FATAL_ERROR "Carry-On: the UI font ${CARRYON_FONT_FILE} is missing "
                        "(install fonts-lato; see tools/lib/install-deps.sh)")
endif()
find_program(CARRYON_HOST_CXX NAMES g++-12 g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_path(CARRYON_HOST_STB_DIR stb_truetype.h PATHS /usr/include/stb REQUIRED
          NO_CMAKE_FIND_ROOT_PATH)

set(_fontbake_source "${PROJECT_SOURCE_DIR}/tools/fontbake/FontBake.cpp")
set(_fontbake_dir "${CMAKE_BINARY_DIR}/generated")
set(_fontbake_tool "${_fontbake_dir}/fontbake")
set(CARRYON_FONT_ATLAS_SOURCE "${_fontbake_dir}/BakedFontData.cpp")
set(_fontbake_settings "${CARRYON_FONT_FILE}|${CARRYON_FONT_EM_PIXELS}|${CARRYON_FONT_SDF_PADDING}|${CARRYON_FONT_EXTRA_CHARACTERS}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${_fontbake_source}" "${CARRYON_FONT_FILE}")

file(MAKE_DIRECTORY "${_fontbake_dir}")
if(NOT EXISTS "${_fontbake_tool}" OR "${_fontbake_source}" IS_NEWER_THAN "${_fontbake_tool}")
    execute_process(
        COMMAND "${CARRYON_HOST_CXX}" -std=c++17 -O2 -I "${CARRYON_HOST_STB_DIR}"
                "${_fontbake_source}" -o "${_fontbake_tool}" -lm
        RESULT_VARIABLE _fontbake_result ERROR_VARIABLE _fontbake_error)
    if(NOT _fontbake_result EQUAL 0)
        message(FATAL_ERROR "Carry-On: building tools/fontbake failed:\n${_fontbake_error}")
    endif()
    file(REMOVE "${CARRYON_FONT_ATLAS_SOURCE}")
endif()
if(NOT EXISTS "${CARRYON_FONT_ATLAS_SOURCE}" OR NOT CARRYON_FONT_BAKED_WITH STREQUAL _fontbake_settings
   OR "${CARRYON_FONT_FILE}" IS_NEWER_THAN "${CARRYON_FONT_ATLAS_SOURCE}")
    execute_process(
        COMMAND "${_fontbake_tool}" "${CARRYON_FONT_FILE}" "${CARRYON_FONT_ATLAS_SOURCE}"
                "${CARRYON_FONT_EM_PIXELS}" "${CARRYON_FONT_SDF_PADDING}"
                "${CARRYON_FONT_EXTRA_CHARACTERS}"
        RESULT_VARIABLE _fontbake_result OUTPUT_VARIABLE _fontbake_output
        ERROR_VARIABLE _fontbake_error OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT _fontbake_result EQUAL 0)
        file(REMOVE "${CARRYON_FONT_ATLAS_SOURCE}")
        message(FATAL_ERROR "Carry-On: baking the font atlas failed:\n${_fontbake_error}")
    endif()
    message(STATUS "${_fontbake_output}")
    set(CARRYON_FONT_BAKED_WITH "${_fontbake_settings}" CACHE INTERNAL "")
endif()
