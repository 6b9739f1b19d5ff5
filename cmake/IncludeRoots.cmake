# Include roots: one per layer of the build, so that includes only point down.
#
# Every source includes with a path rooted at src/ ("platform/Label.h", "core/Clicker.h"),
# so a shared `-I src` would let any file find any header. Instead each layer has a root of
# its own in the build tree holding symbolic links to just what the layer provides: its
# folders whole or, for the runtime, whose folder also holds the platform services, its
# headers one by one. A target sees the roots of the layers it links and nothing else, so
# including a higher layer's header fails with "No such file or directory".

# PurrfluxIncludeRoot(<var> <layer> <path below src/>...) makes build/include/<layer>/ with
# a link for each path (a folder or a header) and sets <var> to it. Links the layer no
# longer provides (a header renamed or moved to another layer) are removed.
function(PurrfluxIncludeRoot var layer)
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  set(wanted "")
  foreach(path ${ARGN})
    list(APPEND wanted ${root}/${path})
  endforeach()
  # Only links are ever removed (file(REMOVE) takes the link, never what it points to).
  file(GLOB present ${root}/* ${root}/platform/*)
  foreach(link ${present})
    if(IS_SYMLINK ${link} AND NOT link IN_LIST wanted)
      file(REMOVE ${link})
    endif()
  endforeach()
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  set(${var} ${root} PARENT_SCOPE)
endfunction()
