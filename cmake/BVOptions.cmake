# Warning and sanitizer flags shared by every target through bv_options.
add_library(bv_options INTERFACE)
target_compile_options(bv_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wcast-align -Wimplicit-fallthrough)
if(BV_WERROR)
  target_compile_options(bv_options INTERFACE -Werror)
endif()

if(BV_SANITIZE STREQUAL "address")
  set(_bv_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(BV_SANITIZE STREQUAL "thread")
  set(_bv_san -fsanitize=thread -fno-omit-frame-pointer)
elseif(BV_SANITIZE STREQUAL "fuzzer")
  # Library code is instrumented for coverage; the fuzz targets add -fsanitize=fuzzer.
  set(_bv_san -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
endif()
if(_bv_san)
  # Set globally so that every object file, including moc output, agrees.
  add_compile_options(${_bv_san})
  add_link_options(${_bv_san})
endif()

# With link-time optimisation GCC generates the code, and gives its late
# warnings, when the programs are linked. Seen whole, Qt's QHash allocation
# then trips a known false positive (-Walloc-size-larger-than on a size that
# Qt has already checked for overflow), which no compile of ours reports.
if(CMAKE_INTERPROCEDURAL_OPTIMIZATION AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_link_options(bv_options INTERFACE -Wno-alloc-size-larger-than)
endif()
