# Strict warnings for our own targets only; third-party code (GoogleTest, Google Benchmark) keeps
# its own flags and reaches us through system include paths.
function(carryon_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 12.3
       AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
        # GCC 12.1/12.2 report a bogus -Wrestrict inside libstdc++ for `"text" + std::string`
        # at -O2 and above (GCC bug 105329, fixed in 12.3).
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Emscripten 3.1.6's clang 14 ships only <experimental/coroutine>; platform/routine hides
        # it behind one alias, and clang warns about the experimental header wherever it is used.
        target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
    endif()
endfunction()
