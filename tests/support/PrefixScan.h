#pragma once
// The dictionary lookup done the plain way, by passing the lines in file
// order: what the prefix index must agree with, and what its speed is
// measured against.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/PrefixIndex.h"

namespace kolvar {

inline std::optional<std::size_t> FindByScan(const TPrefixIndex& lines, std::string_view prefix, std::size_t start) {
    for (std::size_t i = start; i < lines.Count(); ++i)
        if (BeginsIgnoringCase(lines.Line(static_cast<std::ptrdiff_t>(i)), prefix)) return i;
    return std::nullopt;
}

}  // namespace kolvar
