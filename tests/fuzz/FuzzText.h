#pragma once
// Text for fuzz targets, drawn from the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <string>

namespace kolvar::testing {

// Text that can stand on one line of a line file: no CR, LF or NUL.
inline std::string ConsumeLineText(FuzzedDataProvider& input, std::size_t maxLength) {
    std::string text = input.ConsumeRandomLengthString(maxLength);
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return text;
}

}  // namespace kolvar::testing
