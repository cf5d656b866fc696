// Which fast paths the loader is built with. SSE2 serves where the compiler
// targets it (every x86-64), eight bytes at a time on little-endian machines;
// elsewhere the plain code runs. -DPLURINOMS_SIMD=OFF (PLURINOMS_NO_SIMD)
// leaves only the plain code, so that it is tested on machines where the
// fast paths would otherwise hide it.
#pragma once

#include <bit>

#if defined(__SSE2__) && !defined(PLURINOMS_NO_SIMD)
#define PLURINOMS_SSE2 1
#include <emmintrin.h>
#endif

#if !defined(PLURINOMS_NO_SIMD)
inline constexpr bool bWordAtATime = std::endian::native == std::endian::little;
#else
inline constexpr bool bWordAtATime = false;
#endif
