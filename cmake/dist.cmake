# The Windows build is collected in dist/ (32-bit at the root, 64-bit in x64/)
# by scripts/dist.sh; CPack packs this build tree's install image as a zip.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME dayleaf-${PROJECT_VERSION}-${DAYLEAF_ARCH})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  include(CPack)
endif()
