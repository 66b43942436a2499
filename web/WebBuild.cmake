# Settings of the WebAssembly build (emcmake), included before any target.
# The libraries come from the cache scripts/bootstrap-web fills; the packaged
# database and pictures come from the native build, which makes them.
set(LUMORA_NATIVE_BUILD_DIR "${CMAKE_SOURCE_DIR}/build" CACHE PATH "The native build that made the assets")
set(LUMORA_ASSET_DIR ${LUMORA_NATIVE_BUILD_DIR}/assets)
if(NOT EXISTS ${LUMORA_ASSET_DIR}/LUMORA.sqlite)
  message(FATAL_ERROR "no packaged database in ${LUMORA_ASSET_DIR}: run the native build first (make build)")
endif()

# Our code and the libraries it links throw and catch C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Test programs and the node build run under node; Debian's node 20 must not
# fetch the .wasm file through its experimental fetch.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch)

# The native build made the database; targets that wait for it need no step.
add_custom_target(lumora_database)

# Header-only libraries come from Debian's -dev packages on the host. Only
# their headers are copied: the host's /usr/include must not reach the
# WebAssembly compiler, whose C library differs.
set(LUMORA_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(header_dir nlohmann CLI)
  if(EXISTS /usr/include/${header_dir})
    file(COPY /usr/include/${header_dir} DESTINATION ${LUMORA_HOST_HEADERS})
  endif()
endforeach()
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/host-packages/nlohmann_json)
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/host-packages/CLI11)
