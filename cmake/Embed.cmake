# orvane_embed_tree(<target> <dir> <prefix>): embeds every file under <dir> into
# <target> as a GResource bundle at <prefix>/<relative path>. The file list is
# taken anew at every build, so a rebuilt page is picked up.
function(orvane_embed_tree target dir prefix)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_embed")
  set(source "${out_dir}/resources.c")
  add_custom_target(${target}_embed ALL
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DPREFIX=${prefix} -DOUT_DIR=${out_dir}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_tree.cmake
    BYPRODUCTS ${source}
    COMMENT "Embedding ${dir}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  add_dependencies(${target} ${target}_embed)
endfunction()
