#pragma once
// A line file that finds, from a given line on, the first line beginning
// with a prefix, case ignored: the answer a pass over the lines in file
// order gives, without the pass. Lines are bucketed by their first two
// characters upper-cased; each bucket holds its line numbers in file order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LineFile.h"

namespace kolvar {

// True when `line` has at least prefix.size() characters and they equal the
// prefix's, both upper-cased (an empty prefix begins every line).
bool BeginsIgnoringCase(std::string_view line, std::string_view prefix);

class TPrefixIndex {
public:
    TPrefixIndex() = default;
    // Throws EFileOpenError naming `path`.
    static TPrefixIndex Load(std::string_view path);
    static TPrefixIndex FromText(std::string text);

    std::size_t Count() const { return lines_.Count(); }
    bool Empty() const { return lines_.Empty(); }
    // Throws EListIndexError.
    std::string_view Line(std::ptrdiff_t index) const { return lines_.Line(index); }

    // The first line at `start` or after that BeginsIgnoringCase(line,
    // prefix); none when there is no such line.
    std::optional<std::size_t> Find(std::string_view prefix, std::size_t start) const;

private:
    explicit TPrefixIndex(TLineFile lines);
    // The first line of `bucket` at `start` or after that begins with the prefix.
    std::optional<std::size_t> FindInBucket(std::size_t bucket, std::string_view prefix, std::size_t start) const;

    TLineFile lines_;
    // Bucket b holds lines_[numbers_[firsts_[b]] ..], up to firsts_[b + 1].
    std::vector<std::uint32_t> firsts_;
    std::vector<std::uint32_t> numbers_;
};

}  // namespace kolvar
