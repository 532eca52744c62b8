# The game as one self-contained page: build-web/carryon.html holds the wasm, the script, the
# content folder and the font atlas (both built into the code), inside the page shell web/shell.html.
# build-web/carryon-test.html is the same page with the hook the browser tests read the game's
# state through (web/tests/). After the link, web/pack.js puts the wasm into the page gzipped
# (by zopfli).
find_program(CARRYON_NODE NAMES node nodejs REQUIRED)
# web/pack.js gzips the wasm with zopfli (Debian's zopfli; tools/lib/install-deps.sh).
find_program(CARRYON_ZOPFLI zopfli)
if(NOT CARRYON_ZOPFLI)
    message(FATAL_ERROR "Carry-On web build: zopfli is missing (install the Debian package "
                        "zopfli; see tools/lib/install-deps.sh)")
endif()
set(CARRYON_WEB_PACK "${PROJECT_SOURCE_DIR}/web/pack.js")
set(CARRYON_WEB_SHELL "${PROJECT_SOURCE_DIR}/web/shell.html")

# The page builds in a compact copy of content/ (web/pack-content.js writes it as a C++ source,
# read through platform::EmbeddedContent), made again when a file of it changes. The page then
# needs no file system: Emscripten's emulation of one stays out of its script.
set(CARRYON_WEB_CONTENT "${CMAKE_BINARY_DIR}/generated/EmbeddedContent.cpp")
file(GLOB_RECURSE CARRYON_CONTENT_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
add_custom_command(
    OUTPUT "${CARRYON_WEB_CONTENT}"
    COMMAND "${CARRYON_NODE}" "${PROJECT_SOURCE_DIR}/web/pack-content.js"
            "${PROJECT_SOURCE_DIR}/content" "${CARRYON_WEB_CONTENT}"
    DEPENDS ${CARRYON_CONTENT_FILES} "${PROJECT_SOURCE_DIR}/web/pack-content.js"
    COMMENT "Packing the content for the page"
    VERBATIM)
set(CARRYON_WEB_LINK_OPTIONS
    -sSINGLE_FILE=1
    # Size first: wasm-opt shrinks the code at -Oz after the link, repeating its passes while
    # they still find something (about 2 KB less gzipped).
    -Oz
    -sBINARYEN_EXTRA_PASSES=--converge
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sFILESYSTEM=0
    -sEXIT_RUNTIME=0
    # Smaller than dlmalloc; a steady frame allocates nothing, so its speed does not show.
    -sMALLOC=emmalloc
    # Every browser that runs WebGL 2 has TextDecoder.
    -sTEXTDECODER=2
    # The renderer uses no WebGL extension, nor fullscreen or pointer lock: the script that
    # enables every extension at start-up and defers those requests to a user gesture goes.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0
    -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
    # The only Module fields the page sets (web/shell.html).
    "-sINCOMING_MODULE_JS_API=[canvas,instantiateWasm,print,printErr]"
    # Emscripten would minify the page with htmlmin, which Debian does not package.
    -sMINIFY_HTML=0
    "--shell-file=${CARRYON_WEB_SHELL}")

function(carryon_add_web_page target output_name)
    add_executable(${target} src/main/web/main_web.cpp "${CARRYON_WEB_CONTENT}" ${ARGN})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${output_name}" SUFFIX ".html"
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
        LINK_DEPENDS "${CARRYON_WEB_SHELL};${CARRYON_WEB_PACK}")
    target_link_libraries(${target} PRIVATE carryon_main carryon_host_web)
    target_link_options(${target} PRIVATE ${CARRYON_WEB_LINK_OPTIONS})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CARRYON_NODE}" "${CARRYON_WEB_PACK}" "$<TARGET_FILE:${target}>" "${CARRYON_ZOPFLI}"
        VERBATIM)
    carryon_strict_warnings(${target})
endfunction()

carryon_add_web_page(carryon_web carryon)
carryon_add_web_page(carryon_web_test carryon-test src/main/web/WebTestHook.cpp)
target_link_options(carryon_web_test PRIVATE
    "-sEXPORTED_FUNCTIONS=_main,_carryon_test_state"
    "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString")
