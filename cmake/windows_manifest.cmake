# dayleaf_windows_manifest(<target>): embeds the application manifest in a
# Windows program: common controls version 6, per-monitor DPI awareness
# (PerMonitorV2, with the older per-monitor form for Windows 8.1), the
# supported Windows versions and no elevation.
function(dayleaf_windows_manifest target)
  set(manifest_name ${target})
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_manifest.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.manifest.in ${manifest} @ONLY)
  # 1 = the process manifest, 24 = RT_MANIFEST.
  file(WRITE ${resource} "1 24 \"${manifest}\"\n")
  target_sources(${target} PRIVATE ${resource})
  set_source_files_properties(${resource} PROPERTIES OBJECT_DEPENDS ${manifest})
endfunction()
