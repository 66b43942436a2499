# Run after CPack's install into its staging folder: the manifest of
# `cmake --install` back in place, or none where there was none.
set(manifest "${CPACK_LUMORA_BINARY_DIR}/install_manifest.txt")
file(REMOVE "${manifest}")
if(EXISTS "${manifest}.aside")
  file(RENAME "${manifest}.aside" "${manifest}")
endif()
