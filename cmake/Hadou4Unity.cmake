# Unity batches (HADOU4_UNITY, on in the dev and release presets):
# a full build compiles each folder's sources a few at a time as one translation unit, so the
# headers they share are read, and the inline code they share is compiled, once a batch instead of
# once a source. cmake/unity_groups.py draws the batches at every configure so that no source of a
# batch can see a name another keeps to itself (an anonymous namespace, a static, a file-scope
# constant, type or macro); a source that collides with every other of its folder is compiled
# alone. An edit of any source or project header draws the batches anew at the next build. The
# compile database then lists the batches; scripts/tidy expands them again.

# Sources a batch, at most: the build's CPU time falls from one to eight and little past it, and
# an edit recompiles its whole batch.
set(HADOU4_UNITY_SIZE 8 CACHE STRING "Sources in one unity batch, at most")

# The batches of the given targets, drawn in one run over all their sources.
function(hadou4_unity)
  find_program(HADOU4_PYTHON NAMES python3)
  find_program(HADOU4_CTAGS NAMES ctags-universal universal-ctags ctags)
  if(NOT HADOU4_PYTHON OR NOT HADOU4_CTAGS)
    message(FATAL_ERROR "HADOU4_UNITY needs python3 and universal-ctags: run scripts/deps")
  endif()
  set(listing "")
  set(targets "")
  foreach(target ${ARGN})
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(dir ${PROJECT_BINARY_DIR}/unity/${target})
    set(count 0)
    foreach(source ${sources})
      # A source with options of its own is compiled alone, with them.
      get_source_file_property(own_options ${source} COMPILE_OPTIONS)
      if(source MATCHES "\\.cpp$" AND NOT own_options)
        get_filename_component(source ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
        string(APPEND listing "${target}\t${HADOU4_UNITY_SIZE}\t${dir}\t${source}\n")
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    if(count GREATER 1)
      list(APPEND targets ${target})
    endif()
  endforeach()
  set(listing_file ${PROJECT_BINARY_DIR}/unity/listing.txt)
  set(out ${PROJECT_BINARY_DIR}/unity/batches.cmake)
  file(WRITE ${listing_file} "${listing}")
  execute_process(COMMAND ${HADOU4_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/unity_groups.py ${PROJECT_SOURCE_DIR}
                          ${listing_file} ${out} ${HADOU4_CTAGS}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake/unity_groups.py failed (${status})")
  endif()
  include(${out})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HADOU4_UNITY_READ}
                                                                 ${PROJECT_SOURCE_DIR}/cmake/unity_groups.py)
  foreach(target ${targets})
    # GCC warns of a class with a base or member of an anonymous namespace unless the class is in
    # the main file, taking any other file for a header that many units include; a batch includes
    # each of its sources once, so their test fixtures are as safe as in the main file.
    set_source_files_properties(${HADOU4_UNITY_${target}_BATCHES} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    get_target_property(sources ${target} SOURCES)
    set(kept "")
    foreach(source ${sources})
      get_source_file_property(own_options ${source} COMPILE_OPTIONS)
      if(NOT source MATCHES "\\.cpp$" OR own_options)
        list(APPEND kept ${source})
      endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${HADOU4_UNITY_${target}_BATCHES} ${HADOU4_UNITY_${target}_ALONE}
                                                   ${kept})
  endforeach()
endfunction()
