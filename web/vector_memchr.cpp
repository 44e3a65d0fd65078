// memchr with WebAssembly's vector instructions. The reader and the scanner
// look for a byte through every block of a file (0x1A, CR, the end of a
// comment), and the C library of Emscripten looks four bytes at a time, which
// made the search half the time of a whole check. Linked in its place.
#include <cstddef>
#include <cstdint>

#include <wasm_simd128.h>

extern "C" void* memchr(const void* source, int value, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(source);
    const auto wanted = static_cast<unsigned char>(value);
    const v128_t pattern = wasm_i8x16_splat(static_cast<std::int8_t>(wanted));
    // Four vectors a round, tested together: most blocks hold no such byte.
    // Only whole vectors are loaded, so that nothing past the end is read.
    while (size >= 64) {
        const v128_t a = wasm_i8x16_eq(wasm_v128_load(p), pattern);
        const v128_t b = wasm_i8x16_eq(wasm_v128_load(p + 16), pattern);
        const v128_t c = wasm_i8x16_eq(wasm_v128_load(p + 32), pattern);
        const v128_t d = wasm_i8x16_eq(wasm_v128_load(p + 48), pattern);
        if (wasm_v128_any_true(wasm_v128_or(wasm_v128_or(a, b), wasm_v128_or(c, d))))
            break;
        p += 64;
        size -= 64;
    }
    while (size >= 16) {
        const std::uint32_t found = wasm_i8x16_bitmask(wasm_i8x16_eq(wasm_v128_load(p), pattern));
        if (found != 0)
            return const_cast<unsigned char*>(p + __builtin_ctz(found));
        p += 16;
        size -= 16;
    }
    for (; size > 0; ++p, --size) {
        if (*p == wanted)
            return const_cast<unsigned char*>(p);
    }
    return nullptr;
}
