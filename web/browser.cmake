# Settings of the browser build (Debian's emscripten, scripts/web.sh), taken
# before any target is made. The libraries come from DRESSUP_WEB_PREFIX,
# where web/libraries.sh built them from Debian's source packages.
set(DRESSUP_WEB_PREFIX "" CACHE PATH "Prefix of the WebAssembly builds of SDL2 and the other libraries")
if(NOT IS_DIRECTORY "${DRESSUP_WEB_PREFIX}/lib")
  message(FATAL_ERROR "DRESSUP_WEB_PREFIX must name the prefix built by web/libraries.sh")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${DRESSUP_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${DRESSUP_WEB_PREFIX})
# Header-only libraries (tweeny) have no target: their headers sit here.
include_directories(SYSTEM ${DRESSUP_WEB_PREFIX}/include)

# The game and nlohmann/json catch exceptions; emscripten only aborts on them
# unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The software renderer's blend loops use the browser's vector instructions
# (WebAssembly SIMD, in every current browser).
add_compile_options(-msimd128)
# libc++ 13 has coroutines only as <experimental/coroutine>, which clang 15
# calls deprecated; engine/core/coroutine.h picks it on purpose.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

# SHA-256 from mbed TLS: the save file's digests are the same bytes as with
# OpenSSL (the storage tests pin them), and it builds for the browser.
find_library(DRESSUP_MBEDCRYPTO mbedcrypto REQUIRED)  # mbed TLS 2 installs no CMake package
set(DRESSUP_SHA256_LIBRARY ${DRESSUP_MBEDCRYPTO})
add_compile_definitions(DRESSUP_SHA256_MBEDTLS)

set(DRESSUP_ASSETS_DIR /assets CACHE PATH "" FORCE)  # packed beside the page
set(DRESSUP_FONT_DIR /fonts CACHE PATH "" FORCE)
set(DRESSUP_TESTS OFF CACHE BOOL "" FORCE)  # the tests run in the native build
set(DRESSUP_BENCH OFF CACHE BOOL "" FORCE)

# SDL2_image reads PNG through its built-in stb_image and links no libpng,
# yet its package file asks for one: tell it there is nothing to find.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()

# The companions are built static only; the game links them by their usual names.
find_package(SDL2 REQUIRED)
foreach(companion SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${companion} REQUIRED)
  if(NOT TARGET ${companion}::${companion})
    add_library(${companion}::${companion} ALIAS ${companion}::${companion}-static)
  endif()
endforeach()
