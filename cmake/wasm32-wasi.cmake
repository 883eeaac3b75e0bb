# Builds the Qt-free core for WebAssembly with Debian's clang 14 for
# wasm32-wasi, wasi-libc and libc++ (packages clang-14, lld-14, wasi-libc,
# libc++-dev-wasm32, libclang-rt-14-dev-wasm32).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# No exceptions and no threads in the core.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(VELMOR_WEB ON CACHE BOOL "The web edition's core" FORCE)
