# Every target of the project gets the same warnings; CI turns them into errors.
add_library(kirvo_options INTERFACE)
target_compile_options(kirvo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                               -Wno-sign-conversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false overlaps inside std::string concatenation at -O2 and above.
  target_compile_options(kirvo_options INTERFACE -Wno-restrict)
endif()
if(KIRVO_WERROR)
  target_compile_options(kirvo_options INTERFACE -Werror)
endif()
if(KIRVO_SANITIZE)
  target_compile_options(kirvo_options INTERFACE -fsanitize=address,undefined
                                                 -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
  target_link_options(kirvo_options INTERFACE -fsanitize=address,undefined)
endif()
if(KIRVO_FUZZ)
  # The libraries are instrumented too, so that the fuzzers see coverage of the code they test.
  target_compile_options(kirvo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(kirvo_options INTERFACE -fsanitize=address,undefined)
endif()
