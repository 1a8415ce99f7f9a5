#include "platform/PrefixIndex.h"

#include <algorithm>
#include <array>

#include "platform/Cp1251.h"

namespace kolvar {
namespace {

// A line's bucket: its first character and its second, or "none" for a line
// of one character, both upper-cased. Empty lines begin only with the empty
// prefix and stand in no bucket.
constexpr std::size_t kSecondChoices = 257;
constexpr std::size_t kNoSecond = 256;
constexpr std::size_t kBuckets = 256 * kSecondChoices;

const std::array<unsigned char, 256> kUpper = [] {
    std::array<unsigned char, 256> upper{};
    for (int c = 0; c < 256; ++c) upper[c] = static_cast<unsigned char>(UpperCase(static_cast<char>(c)));
    return upper;
}();

unsigned Upper(char c) { return kUpper[static_cast<unsigned char>(c)]; }

std::size_t BucketOf(std::string_view line) {
    return Upper(line[0]) * kSecondChoices + (line.size() > 1 ? Upper(line[1]) : kNoSecond);
}

}  // namespace

bool BeginsIgnoringCase(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Upper(line[i]) != Upper(prefix[i])) return false;
    return true;
}

TPrefixIndex TPrefixIndex::Load(std::string_view path) { return TPrefixIndex(TLineFile::Load(path)); }

TPrefixIndex TPrefixIndex::FromText(std::string text) { return TPrefixIndex(TLineFile::FromText(std::move(text))); }

// A counting sort by bucket, which keeps file order inside each bucket.
TPrefixIndex::TPrefixIndex(TLineFile lines) : lines_(std::move(lines)), firsts_(kBuckets + 1, 0) {
    const std::vector<std::string_view>& all = lines_.Lines();
    for (const std::string_view line : all)
        if (!line.empty()) ++firsts_[BucketOf(line) + 1];
    for (std::size_t b = 1; b <= kBuckets; ++b) firsts_[b] += firsts_[b - 1];
    numbers_.resize(firsts_[kBuckets]);
    std::vector<std::uint32_t> next(firsts_.begin(), firsts_.end() - 1);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!all[i].empty()) numbers_[next[BucketOf(all[i])]++] = static_cast<std::uint32_t>(i);
}

std::optional<std::size_t> TPrefixIndex::Find(std::string_view prefix, std::size_t start) const {
    if (prefix.empty()) return start < Count() ? std::optional(start) : std::nullopt;
    const std::size_t first = Upper(prefix[0]) * kSecondChoices;
    if (prefix.size() > 1) return FindInBucket(first + Upper(prefix[1]), prefix, start);
    // One character: every line of the character's buckets begins with it.
    std::optional<std::size_t> found;
    for (std::size_t b = first; b < first + kSecondChoices; ++b)
        if (const auto hit = FindInBucket(b, prefix, start); hit && (!found || *hit < *found)) found = hit;
    return found;
}

std::optional<std::size_t> TPrefixIndex::FindInBucket(std::size_t bucket, std::string_view prefix,
                                                      std::size_t start) const {
    const auto end = numbers_.begin() + firsts_[bucket + 1];
    for (auto it = std::lower_bound(numbers_.begin() + firsts_[bucket], end, start); it != end; ++it)
        if (BeginsIgnoringCase(lines_.Lines()[*it], prefix)) return *it;
    return std::nullopt;
}

}  // namespace kolvar
