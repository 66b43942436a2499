# CLI11 in the WebAssembly build: Debian's header-only package, its headers
# copied by WebBuild.cmake.
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LUMORA_HOST_HEADERS}")
endif()
