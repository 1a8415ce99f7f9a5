// Any lines and any prefix: the prefix index answers as the file-order scan
// does, from every start line. The first byte gives the prefix's length, the
// bytes after it the prefix, the rest the text of the line file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/PrefixIndex.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/PrefixScan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t length = std::min<std::size_t>(data[0] % 8, input.size());
    const std::string_view prefix = input.substr(0, length);
    const kolvar::TPrefixIndex lines = kolvar::TPrefixIndex::FromText(std::string(input.substr(length)));
    for (std::size_t start = 0; start <= lines.Count() + 1; ++start)
        FUZZ_REQUIRE(lines.Find(prefix, start) == kolvar::FindByScan(lines, prefix, start));
    return 0;
}
