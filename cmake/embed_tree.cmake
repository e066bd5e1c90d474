# Script mode: writes OUT_DIR/resources.c embedding the files under DIR at PREFIX.
file(MAKE_DIRECTORY "${OUT_DIR}")
set(src "${DIR}")
if(NOT EXISTS "${DIR}/index.html")
  # Without a built page the program still links; it shows this notice.
  set(src "${OUT_DIR}/placeholder")
  file(WRITE "${src}/index.html" "<!doctype html><title>orvane</title><p>The page has not been built (make web).</p>\n")
endif()
file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*")
list(SORT files)
set(xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"${PREFIX}\">\n")
foreach(f IN LISTS files)
  string(REPLACE "&" "&amp;" f_xml "${f}")
  string(APPEND xml "    <file>${f_xml}</file>\n")
endforeach()
string(APPEND xml "  </gresource>\n</gresources>\n")
file(WRITE "${OUT_DIR}/resources.xml.new" "${xml}")
execute_process(
  COMMAND glib-compile-resources --sourcedir=${src} --generate-source --target=${OUT_DIR}/resources.c.new
          ${OUT_DIR}/resources.xml.new
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "glib-compile-resources failed for ${src}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT_DIR}/resources.c.new ${OUT_DIR}/resources.c)
