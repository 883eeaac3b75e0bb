# HarfBuzz and zlib for the web edition, compiled from Debian's source
# packages (`apt-get source harfbuzz zlib`, unpacked by scripts/build-web).
set(VELMOR_HARFBUZZ_SOURCE "" CACHE PATH "The unpacked source of Debian's harfbuzz package")
set(VELMOR_ZLIB_SOURCE "" CACHE PATH "The unpacked source of Debian's zlib package")
if(NOT EXISTS ${VELMOR_HARFBUZZ_SOURCE}/src/harfbuzz-subset.cc OR
   NOT EXISTS ${VELMOR_ZLIB_SOURCE}/deflate.c)
  message(FATAL_ERROR "Set VELMOR_HARFBUZZ_SOURCE and VELMOR_ZLIB_SOURCE (scripts/build-web does)")
endif()

# One translation unit: the shaper and the subsetter, no threads.
add_library(velmor_harfbuzz STATIC ${VELMOR_HARFBUZZ_SOURCE}/src/harfbuzz-subset.cc)
target_include_directories(velmor_harfbuzz SYSTEM PUBLIC ${VELMOR_HARFBUZZ_SOURCE}/src)
target_compile_definitions(velmor_harfbuzz PRIVATE HB_NO_MT)
target_compile_options(velmor_harfbuzz PRIVATE -w -fno-rtti -fno-threadsafe-statics)
set_target_properties(velmor_harfbuzz PROPERTIES CXX_STANDARD 17)

enable_language(C)
foreach(file adler32 compress crc32 deflate inffast inflate inftrees trees uncompr zutil)
  list(APPEND ZLIB_SOURCES ${VELMOR_ZLIB_SOURCE}/${file}.c)
endforeach()
add_library(velmor_zlib STATIC ${ZLIB_SOURCES})
target_include_directories(velmor_zlib SYSTEM PUBLIC ${VELMOR_ZLIB_SOURCE})
target_compile_options(velmor_zlib PRIVATE -w)
