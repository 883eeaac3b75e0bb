# HarfBuzz and zlib compiled from Debian's source packages (unpacked into
# build-sources/ by scripts/sources): the web edition's, and velmor-report's
# own, which then loads no library beyond the C library's.
set(VELMOR_HARFBUZZ_SOURCE "" CACHE PATH "The unpacked source of Debian's harfbuzz package")
set(VELMOR_ZLIB_SOURCE "" CACHE PATH "The unpacked source of Debian's zlib package")
set(VELMOR_HAVE_SOURCES OFF)
if(EXISTS ${VELMOR_HARFBUZZ_SOURCE}/src/harfbuzz-subset.cc AND
   EXISTS ${VELMOR_ZLIB_SOURCE}/deflate.c)
  set(VELMOR_HAVE_SOURCES ON)
  enable_language(C)  # zlib
endif()

# HarfBuzz's version in the unpacked source, as its meson.build gives it.
function(velmor_source_harfbuzz_version out)
  file(STRINGS ${VELMOR_HARFBUZZ_SOURCE}/meson.build line REGEX "version: '[0-9.]+'" LIMIT_COUNT 1)
  string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" version "${line}")
  set(${out} ${version} PARENT_SCOPE)
endfunction()

# velmor_harfbuzz_source and velmor_zlib_source. The shaper and the
# subsetter are one translation unit. SINGLE_THREAD: the web edition, which
# has no threads; the exporter's workers share the faces, so it locks.
function(velmor_source_dependencies)
  cmake_parse_arguments(arg "SINGLE_THREAD" "" "" ${ARGN})
  add_library(velmor_harfbuzz_source STATIC ${VELMOR_HARFBUZZ_SOURCE}/src/harfbuzz-subset.cc)
  target_include_directories(velmor_harfbuzz_source SYSTEM PUBLIC ${VELMOR_HARFBUZZ_SOURCE}/src)
  if(arg_SINGLE_THREAD)
    target_compile_definitions(velmor_harfbuzz_source PRIVATE HB_NO_MT)
    target_compile_options(velmor_harfbuzz_source PRIVATE -fno-threadsafe-statics)
  else()
    # The faces are mapped, not read into memory.
    target_compile_definitions(velmor_harfbuzz_source PRIVATE
      HAVE_PTHREAD HAVE_MMAP HAVE_SYS_MMAN_H HAVE_UNISTD_H)
  endif()
  target_compile_options(velmor_harfbuzz_source PRIVATE -w -fno-rtti -fno-exceptions)
  set_target_properties(velmor_harfbuzz_source PROPERTIES CXX_STANDARD 17)

  foreach(file adler32 compress crc32 deflate inffast inflate inftrees trees uncompr zutil)
    list(APPEND sources ${VELMOR_ZLIB_SOURCE}/${file}.c)
  endforeach()
  add_library(velmor_zlib_source STATIC ${sources})
  target_include_directories(velmor_zlib_source SYSTEM PUBLIC ${VELMOR_ZLIB_SOURCE})
  target_compile_options(velmor_zlib_source PRIVATE -w)
endfunction()
