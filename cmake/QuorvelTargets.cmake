# Shared build settings for every target of the project.

function(quorvel_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(NOT QUORVEL_WERROR)
    return()
  endif()
  target_compile_options(${target} PRIVATE -Werror)
  if(QUORVEL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's known false alarms under the sanitizers stay warnings (clang
    # rejects these flags as unknown).
    target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized
                           -Wno-error=stringop-overflow -Wno-error=array-bounds)
  endif()
endfunction()

if(QUORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzzing: every library is instrumented for coverage under the sanitizers;
# only the programs of fuzz/ link libFuzzer's main.
if(QUORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVEL_FUZZ needs clang (the fuzz preset)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# A library made of every source file under DIR (sub-folders included). A folder
# without sources yet becomes an interface library so dependants still link.
function(quorvel_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    quorvel_target_defaults(${name})
    if(QUORVEL_PCH)
      target_precompile_headers(${name} PRIVATE <algorithm> <array> <cstdint> <cstdio> <cstdlib>
                                <cstring> <limits> <span> <string> <string_view> <utility> <vector>)
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    if(ARGN)
      target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    if(ARGN)
      target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
  endif()
endfunction()
