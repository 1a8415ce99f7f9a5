// Any bytes read as a line file. The lines hold no CR, LF or NUL; put back
// together with the line ends the reader consumed they give exactly the text
// before the first NUL; an empty line only stands before a line end; the
// file counts as canonical exactly when a rewrite would give the same bytes;
// and a save of the lines loaded from the file writes them with CR LF and
// then every byte from the first NUL on, unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/TempFolder.h"

namespace {

using kolvar::TLineFile;

// Length of the line end at `pos` (CR LF, lone CR, lone LF), 0 when none.
std::size_t LineEndAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    if (text[pos] == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
    return text[pos] == '\n' ? 1 : 0;
}

// Returns the bytes a rewrite of the lines gives.
std::string CheckLines(std::string_view input, const TLineFile& file) {
    const std::string_view text = input.substr(0, input.find('\0'));
    std::string rewrite;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < file.Count(); ++i) {
        const std::string_view line = file.Lines()[i];
        FUZZ_REQUIRE(line == file.Line(static_cast<std::ptrdiff_t>(i)));
        FUZZ_REQUIRE(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos);
        FUZZ_REQUIRE(text.substr(pos, line.size()) == line);
        pos += line.size();
        const std::size_t end = LineEndAt(text, pos);
        // Only the last line may go without a line end, and never when empty.
        FUZZ_REQUIRE(end > 0 || (i + 1 == file.Count() && pos == text.size() && !line.empty()));
        pos += end;
        rewrite.append(line).append("\r\n");
    }
    FUZZ_REQUIRE(pos == text.size());
    FUZZ_REQUIRE(file.EndsCanonically() == (rewrite == input));
    return rewrite;
}

void CheckSaveAfterLoad(const std::string& input, const std::string& rewrite) {
    static kolvar::testing::TTempFolder folder;
    folder.WriteBytes("Words.Dat", input);
    const TLineFile loaded = TLineFile::Load("Words.Dat");
    kolvar::SaveLines("Words.Dat", loaded.Lines());
    const std::size_t nul = input.find('\0');
    FUZZ_REQUIRE(folder.ReadBytes("Words.Dat") == rewrite + (nul == std::string::npos ? "" : input.substr(nul)));
}

void CheckIndexOutside(const TLineFile& file) {
    for (const std::ptrdiff_t index : {std::ptrdiff_t{-1}, static_cast<std::ptrdiff_t>(file.Count())}) {
        bool raised = false;
        try {
            (void)file.Line(index);
        } catch (const kolvar::EListIndexError&) {
            raised = true;
        }
        FUZZ_REQUIRE(raised);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const TLineFile file = TLineFile::FromText(input);
    CheckSaveAfterLoad(input, CheckLines(input, file));
    CheckIndexOutside(file);
    return 0;
}
