# The text guard really stops a byte-wise search: a source that calls one fails to compile with the
# guard included first, and names the poisoned search, while the same source with a search by
# length compiles.
#   cmake -DCXX=... -DGUARD=... -DWORK=... -P text_guard_check.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(head "#include <string>\n#include <cstring>\nint Find(const char* s) {\n")
foreach(search strchr strrchr strstr strpbrk)
  if(search MATCHES "strchr|strrchr")
    set(call "std::${search}(s, 0x5C)")
  else()
    set(call "std::${search}(s, \"\\\\\")")
  endif()
  file(WRITE "${WORK}/${search}.cpp" "${head}    return std::${search} != nullptr && ${call} != nullptr;\n}\n")
  execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only -include "${GUARD}" "${WORK}/${search}.cpp"
                  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
  if(status EQUAL 0)
    message(FATAL_ERROR "${search} compiled with the text guard")
  endif()
  if(NOT err MATCHES "poisoned \"${search}\"")
    message(FATAL_ERROR "${search} failed for another reason:\n${err}")
  endif()
endforeach()
file(WRITE "${WORK}/strncmp.cpp" "${head}    return std::strncmp(s, \"x\", 1);\n}\n")
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only -include "${GUARD}" "${WORK}/strncmp.cpp"
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a source without byte-wise searches failed with the text guard:\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
