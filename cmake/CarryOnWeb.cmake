# The game as one self-contained page: build-web/carryon.html holds the wasm, the script, the
# content folder and the font atlas (baked into the code), inside the page shell web/shell.html.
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

# The page embeds a compact copy of content/ (web/pack-content.js), made again when a file of it
# changes, and the pages link again after it.
set(CARRYON_WEB_CONTENT "${CMAKE_BINARY_DIR}/content-packed")
set(CARRYON_WEB_CONTENT_STAMP "${CMAKE_BINARY_DIR}/content-packed.stamp")
file(GLOB_RECURSE CARRYON_CONTENT_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
add_custom_command(
    OUTPUT "${CARRYON_WEB_CONTENT_STAMP}"
    COMMAND "${CARRYON_NODE}" "${PROJECT_SOURCE_DIR}/web/pack-content.js"
            "${PROJECT_SOURCE_DIR}/content" "${CARRYON_WEB_CONTENT}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${CARRYON_WEB_CONTENT_STAMP}"
    DEPENDS ${CARRYON_CONTENT_FILES} "${PROJECT_SOURCE_DIR}/web/pack-content.js"
    COMMENT "Packing the content for the page"
    VERBATIM)
add_custom_target(carryon_web_content DEPENDS "${CARRYON_WEB_CONTENT_STAMP}")
set(CARRYON_WEB_LINK_OPTIONS
    -sSINGLE_FILE=1
    # Size first: wasm-opt shrinks the code at -Oz after the link, repeating its passes while
    # they still find something (about 2 KB less gzipped).
    -Oz
    -sBINARYEN_EXTRA_PASSES=--converge
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sFILESYSTEM=1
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
    # The only Module fields the page sets (web/shell.html), and preRun, through which the
    # embedded content is put in place.
    "-sINCOMING_MODULE_JS_API=[canvas,instantiateWasm,print,printErr,preRun]"
    # Emscripten would minify the page with htmlmin, which Debian does not package.
    -sMINIFY_HTML=0
    "--shell-file=${CARRYON_WEB_SHELL}"
    "--embed-file=${CARRYON_WEB_CONTENT}@/content")

function(carryon_add_web_page target output_name)
    add_executable(${target} src/main/web/main_web.cpp ${ARGN})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${output_name}" SUFFIX ".html"
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
        LINK_DEPENDS "${CARRYON_WEB_SHELL};${CARRYON_WEB_PACK};${CARRYON_WEB_CONTENT_STAMP}")
    add_dependencies(${target} carryon_web_content)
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
