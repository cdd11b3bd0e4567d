if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Kerbside needs clang 19 or later: g++ 12 miscompiles temporaries in co_await. Try ./play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Werror -pthread -fPIE -fno-math-errno
    -Wno-missing-field-initializers  # tables name only the fields they set
    -Wno-range-loop-construct        # vectors are small enough to copy
    -Wno-deprecated-declarations     # libstdc++ 12 trips it inside its own stable_sort
)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")  # lets ccache reuse the precompiled header
add_link_options(-fuse-ld=lld -pthread)

option(KERBSIDE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(KERBSIDE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
