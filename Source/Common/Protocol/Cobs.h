#pragma once

#include <cstddef>
#include <cstdint>

namespace baltrin {
namespace protocol {

// Consistent Overhead Byte Stuffing. A code byte opens every run of at most
// 254 non-zero bytes; a run that reaches 254 bytes gets the code 0xFF and is
// always followed by another code byte, even at the end of the input.

// An output capacity that CobsEncode always accepts for inputLength bytes:
// one code byte per started run of 254, and never below inputLength + 2.
constexpr std::size_t CobsEncodedCapacity(std::size_t inputLength)
{
    return inputLength + inputLength / 254 + 2;
}

// Returns the encoded length, 0 for an empty input, or -1 when the output
// (at least inputLength + 2 bytes) cannot hold the encoding.
int CobsEncode(std::uint8_t* output, std::size_t outputCapacity, const std::uint8_t* input, std::size_t inputLength);

// Returns the decoded length, 0 for an empty input, or -1 when the input is
// not valid (a zero byte, a code promising more bytes than follow) or the
// output cannot hold the result.
int CobsDecode(std::uint8_t* output, std::size_t outputCapacity, const std::uint8_t* input, std::size_t inputLength);

} // namespace protocol
} // namespace baltrin
