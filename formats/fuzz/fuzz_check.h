#pragma once
// What a fuzz target asserts about a reader's result. A broken promise stops the run the way a
// crash does, so both drivers report it with the input that caused it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace homefin::fuzz {

inline void require(bool promise) {
    if (!promise) __builtin_trap();
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace homefin::fuzz
