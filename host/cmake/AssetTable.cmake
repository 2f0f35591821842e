# fenruda_asset_table(<out-var> <ui-dir> <name>)
# Generates <binary-dir>/generated/<name>.cpp from every file under <ui-dir>
# and stores its path in <out-var>. CONFIGURE_DEPENDS re-globs on each build;
# the file list is kept in a manifest (rewritten only when it changes) so a
# removed file regenerates the table as an added or edited one does.
function(fenruda_asset_table out_var ui_dir name)
  file(GLOB_RECURSE ui_files CONFIGURE_DEPENDS "${ui_dir}/*")
  set(generated "${CMAKE_BINARY_DIR}/generated")
  set(output "${generated}/${name}.cpp")
  set(manifest "${generated}/${name}.files")
  list(JOIN ui_files "\n" listing)
  file(CONFIGURE OUTPUT "${manifest}" CONTENT "${listing}\n" @ONLY)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND asset_gen "${ui_dir}" "${output}"
    DEPENDS asset_gen "${manifest}" ${ui_files}
    COMMENT "Compressing ${ui_dir} into ${name}.cpp"
    VERBATIM
  )
  set(${out_var} "${output}" PARENT_SCOPE)
endfunction()
