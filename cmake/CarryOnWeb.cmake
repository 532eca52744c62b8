# The game as one self-contained page: build-web/carryon.html holds the wasm, the script, the
# content folder and the font atlas (baked into the code), inside the page shell web/shell.html.
# build-web/carryon-test.html is the same page with the hook the browser tests read the game's
# state through (web/tests/). After the link, web/pack.js puts the wasm into the page gzipped.
find_program(CARRYON_NODE NAMES node nodejs REQUIRED)
set(CARRYON_WEB_PACK "${PROJECT_SOURCE_DIR}/web/pack.js")
set(CARRYON_WEB_SHELL "${PROJECT_SOURCE_DIR}/web/shell.html")
set(CARRYON_WEB_LINK_OPTIONS
    -sSINGLE_FILE=1
    # Size first: wasm-opt shrinks the code at -Oz after the link.
    -Oz
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sFILESYSTEM=1
    -sEXIT_RUNTIME=0
    # Smaller than dlmalloc; a steady frame allocates nothing, so its speed does not show.
    -sMALLOC=emmalloc
    # Every browser that runs WebGL 2 has TextDecoder.
    -sTEXTDECODER=2
    # Emscripten would minify the page with htmlmin, which Debian does not package.
    -sMINIFY_HTML=0
    "--shell-file=${CARRYON_WEB_SHELL}"
    "--embed-file=${PROJECT_SOURCE_DIR}/content@/content")

function(carryon_add_web_page target output_name)
    add_executable(${target} src/main/web/main_web.cpp ${ARGN})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${output_name}" SUFFIX ".html"
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
        LINK_DEPENDS "${CARRYON_WEB_SHELL};${CARRYON_WEB_PACK}")
    target_link_libraries(${target} PRIVATE carryon_main carryon_host_web)
    target_link_options(${target} PRIVATE ${CARRYON_WEB_LINK_OPTIONS})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CARRYON_NODE}" "${CARRYON_WEB_PACK}" "$<TARGET_FILE:${target}>"
        VERBATIM)
    carryon_strict_warnings(${target})
endfunction()

carryon_add_web_page(carryon_web carryon)
carryon_add_web_page(carryon_web_test carryon-test src/main/web/WebTestHook.cpp)
target_link_options(carryon_web_test PRIVATE
    "-sEXPORTED_FUNCTIONS=_main,_carryon_test_state"
    "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString")
