# nlohmann_json in the WebAssembly build: Debian's header-only package, its
# headers copied by WebBuild.cmake.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${LUMORA_HOST_HEADERS}")
endif()
