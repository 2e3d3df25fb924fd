// Bytes as Base64 text, with padding and without line breaks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;

namespace Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
/// Passes over white space. Throws std::invalid_argument on anything else that is not Base64.
Bytes Decode(std::string_view text);

}  // namespace Base64
}  // namespace Engine
