# Compiler, cache, linker and the flags that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Build with clang 19 or later (use a preset): GCC 12 miscompiles temporaries in co_yield.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile ${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

# Hooks have many parameters that most overrides ignore, and option structs are filled in part.
add_compile_options(-fwrapv -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_compile_definitions($<$<NOT:$<CONFIG:Release>>:_GLIBCXX_ASSERTIONS>)
# The standard library 12 trips over its own deprecations in stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)
# Each source's static initialiser, which registers its classes, runs at start. Kept together they bring a few pages of
# code into memory; spread among the code of their sources, each brought the pages around it, some 3 MiB of a visit.
add_link_options(-Wl,-z,keep-text-section-prefix)

set(CASINO_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(CASINO_SANITIZERS)
    add_compile_options(-fsanitize=${CASINO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CASINO_SANITIZERS})
endif()

# Coverage for libFuzzer in every object, so that it can find its way into the readers.
option(CASINO_FUZZ "Instrument everything for guided fuzzing" OFF)
if(CASINO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
