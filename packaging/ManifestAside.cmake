# CPack installs the game into its staging folder through the build folder's
# install script, which rewrites install_manifest.txt there with /usr paths
# that were never installed: `xargs rm < install_manifest.txt` after a
# `cmake --install` would then remove other files than the ones it put in.
# Run before that install, this puts the manifest of `cmake --install` aside.
set(manifest "${CPACK_LUMORA_BINARY_DIR}/install_manifest.txt")
file(REMOVE "${manifest}.aside")
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${manifest}.aside")
endif()
