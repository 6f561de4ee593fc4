# Shared settings for our own targets (not for third-party code).
function(brimvale_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # The fuzz build is clang's, whose warnings differ from the compiler our code is kept clean for.
  if(BRIMVALE_FUZZ)
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
  # GCC 12 at -O2/-O3 reports impossible overlaps inside libstdc++'s string copies (GCC bug
  # 105329); the warning says nothing about our code there, so it is off for that compiler.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

if(BRIMVALE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BRIMVALE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # clang 14 cannot emit the function-type check's prologue for split coroutines under ASan
  # ("Cannot represent a difference across sections"); the rest of UBSan stays on.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(BRIMVALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The engine and the platform layer: one static library each, from every .cpp below the folder.
function(brimvale_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  brimvale_target_settings(${name})
  brimvale_layer_pch(${name})
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep} OR dep MATCHES "::")
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()
