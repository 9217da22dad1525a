#include "Cobs.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace baltrin {
namespace protocol {

namespace {

constexpr std::size_t kMaxRun = 254;
constexpr std::size_t kMaxResult = INT_MAX;

} // namespace

int CobsEncode(std::uint8_t* output, std::size_t outputCapacity, const std::uint8_t* input, std::size_t inputLength)
{
    if (inputLength == 0) {
        return 0;
    }
    if (output == nullptr || input == nullptr) {
        return -1;
    }
    // Clamped so that every length fits the int result.
    const std::size_t capacity = std::min(outputCapacity, kMaxResult);
    if (capacity < 2 || inputLength > capacity - 2) {
        return -1;
    }

    std::size_t in = 0;
    std::size_t out = 0;
    for (;;) {
        // Each block: a code byte, then up to 254 non-zero bytes.
        if (out >= capacity) {
            return -1;
        }
        const std::size_t codeAt = out++;
        const std::size_t available = std::min(inputLength - in, kMaxRun);
        const void* zero = std::memchr(input + in, 0, available);
        const std::size_t run = zero != nullptr
            ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - (input + in))
            : available;
        if (run > capacity - out) {
            return -1;
        }
        if (run != 0) {
            std::memcpy(output + out, input + in, run);
        }
        out += run;
        in += run;
        output[codeAt] = static_cast<std::uint8_t>(run + 1);

        if (zero != nullptr) {
            ++in; // the zero is carried by the code byte
        } else if (run < kMaxRun) {
            break; // end of input
        }
        // After a zero or a full run another block follows, even at the end.
    }
    return static_cast<int>(out);
}

int CobsDecode(std::uint8_t* output, std::size_t outputCapacity, const std::uint8_t* input, std::size_t inputLength)
{
    if (inputLength == 0) {
        return 0;
    }
    if (input == nullptr) {
        return -1;
    }
    // Every input byte is a code or a run byte, and neither may be zero.
    if (std::memchr(input, 0, inputLength) != nullptr) {
        return -1;
    }
    const std::size_t capacity = output != nullptr ? std::min(outputCapacity, kMaxResult) : 0;

    // Blocks up to and including one with the code 0xFF (or the last block) decode
    // to one contiguous piece of the input, with each inner code byte turned into
    // the zero it stands for. Copying whole pieces keeps the copies long.
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < inputLength) {
        const std::size_t first = in + 1;
        for (;;) {
            const std::size_t run = static_cast<std::size_t>(input[in]) - 1;
            if (inputLength - in - 1 < run) {
                return -1; // the code promises more bytes than follow
            }
            const bool fullRun = input[in] == 0xFF;
            in += 1 + run;
            if (fullRun || in == inputLength) {
                break;
            }
        }
        const std::size_t length = in - first;
        if (length > capacity - out) {
            return -1;
        }
        if (length != 0) {
            std::memcpy(output + out, input + first, length);
        }
        for (std::size_t code = first - 1 + input[first - 1]; code < in; code += input[code]) {
            output[out + code - first] = 0;
        }
        out += length;
    }
    return static_cast<int>(out);
}

} // namespace protocol
} // namespace baltrin
