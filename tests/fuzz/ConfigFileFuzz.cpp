// Any Config.ini, then a run of the operations both programs use on it, each
// held to its contract: the copy is the file's lines; a value is the text
// after the first "=" or the whole line, and a line the copy lacks raises the
// list-index error; setting a key changes exactly one line or appends one,
// and a key or value with a line break or NUL is refused; a save writes the
// copy back so that a load gives it again, also when the file was deleted; a
// copy that was never loaded sets its key in the file and keeps every other
// line. Style texts are recognised only as the four the chat program knows.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "settings/ConfigFile.h"
#include "settings/StyleText.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzText.h"
#include "tests/support/TempFolder.h"

namespace {

using kolvar::TConfigFile;

const char* const kKeys[] = {
    "Visual effect",
    "Sound effect",
    "Colour main background",
    "Colour background fields output Strings",
    "Colour background fields input Strings",
    "Colour fonts push buttons on panels \"To speak\"",
    "Colour fonts push buttons on panels \"Cansel\"",
    "Colour fonts push buttons on panels \"En/Rus\"",
    "Colour Strings \"User\"",
    "Colour Strings \"Cpu\"",
    "Colour Strings \"My String\"",
    "Font 1",
    "Style 1",
    "Size 1",
    "Font 2",
    "Style 2",
    "Size 2",
    "Font 3",
    "Style 3",
    "Size 3",
    "Adres",
};

std::vector<std::string> FileLines(const std::string& bytes) {
    const kolvar::TLineFile file = kolvar::TLineFile::FromText(bytes);
    return {file.Lines().begin(), file.Lines().end()};
}

std::string KeyOf(const std::string& line) { return line.substr(0, line.find('=')); }

void CheckValueAtLine(const TConfigFile& config, int n) {
    const std::vector<std::string>& lines = config.Lines();
    std::string value;
    bool raised = false;
    try {
        value = config.ValueAtLine(n);
    } catch (const kolvar::EListIndexError&) {
        raised = true;
    }
    const bool exists = n >= 1 && static_cast<std::size_t>(n) <= lines.size();
    FUZZ_REQUIRE(raised == (!lines.empty() && !exists));
    if (lines.empty()) FUZZ_REQUIRE(value.empty());
    if (!exists) return;
    const std::string& line = lines[static_cast<std::size_t>(n - 1)];
    const std::size_t equals = line.find('=');
    FUZZ_REQUIRE(value == (equals == std::string::npos ? line : line.substr(equals + 1)));
}

bool HoldsALineBreak(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != text.npos; }

void CheckSetValue(TConfigFile& config, const std::string& key, const std::string& value) {
    const std::vector<std::string> before = config.Lines();
    if (HoldsALineBreak(value)) {
        bool refused = false;
        try {
            config.SetValue(key, value);
        } catch (const kolvar::EInvalidSettingError&) {
            refused = true;
        }
        FUZZ_REQUIRE(refused);
        FUZZ_REQUIRE(config.Lines() == before);
        return;
    }
    config.SetValue(key, value);
    const std::vector<std::string>& after = config.Lines();
    std::size_t target = 0;
    while (target < before.size() &&
           !(before[target].find('=') != std::string::npos && kolvar::EqualIgnoringCase(KeyOf(before[target]), key)))
        ++target;
    FUZZ_REQUIRE(after.size() == before.size() + (target == before.size() ? 1 : 0));
    for (std::size_t i = 0; i < before.size(); ++i)
        if (i != target) FUZZ_REQUIRE(after[i] == before[i]);
    FUZZ_REQUIRE(after[target] == key + "=" + value);
}

// The file holds what the copy's own saves left, so a save gives the copy,
// merged into the file or, with the file deleted, whole.
void CheckSave(const TConfigFile& config, bool deletedFirst) {
    if (deletedFirst) std::filesystem::remove("Config.ini");
    config.Resave();
    TConfigFile reloaded;
    reloaded.Load();
    FUZZ_REQUIRE(reloaded.Lines() == config.Lines());
}

// Left as it was afterwards, for the copy's own saves.
void CheckNeverLoadedCopyKeepsTheFilesLines(const kolvar::testing::TTempFolder& folder, const std::string& key,
                                            const std::string& value) {
    const std::string before = folder.ReadBytes("Config.ini");
    TConfigFile loaded;
    loaded.Load();
    loaded.SetValue(key, value);
    TConfigFile never;
    never.StoreValue(key, value);
    TConfigFile reloaded;
    reloaded.Load();
    FUZZ_REQUIRE(reloaded.Lines() == loaded.Lines());
    folder.WriteBytes("Config.ini", before);
}

void CheckStyleText(const std::string& text) {
    const std::optional<kolvar::TFontStyle> style = kolvar::ParseStyleText(text);
    const std::string upper = kolvar::UpperCase(text);
    const bool known = upper == "[]" || upper == "[FSBOLD]" || upper == "[FSITALIC]" || upper == "[FSBOLD,FSITALIC]";
    FUZZ_REQUIRE(style.has_value() == known);
    if (style) {
        FUZZ_REQUIRE(style->bold == (upper.find("BOLD") != std::string::npos));
        FUZZ_REQUIRE(style->italic == (upper.find("ITALIC") != std::string::npos));
    }
}

// A key of the layout, its letters' case flipped as the input says.
std::string PickKey(FuzzedDataProvider& input) {
    std::string key = input.PickValueInArray(kKeys);
    for (char& c : key)
        if (input.ConsumeBool()) c = c == kolvar::UpperCase(c) ? kolvar::LowerCase(c) : kolvar::UpperCase(c);
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kolvar::testing::TTempFolder folder;
    FuzzedDataProvider input(data, size);
    const std::string bytes = input.ConsumeRandomLengthString(8192);
    folder.WriteBytes("Config.ini", bytes);

    TConfigFile config;
    config.Load();
    FUZZ_REQUIRE(config.Lines() == FileLines(bytes));
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 4)) {
            case 0:
                CheckValueAtLine(config, input.ConsumeIntegral<int>());
                break;
            case 1: {
                const std::string key = PickKey(input);
                CheckSetValue(config, key, input.ConsumeRandomLengthString(300));
                break;
            }
            case 2:
                CheckSave(config, input.ConsumeBool());
                break;
            case 3: {
                const std::string key = PickKey(input);
                CheckNeverLoadedCopyKeepsTheFilesLines(folder, key, kolvar::testing::ConsumeLineText(input, 40));
                break;
            }
            default:
                CheckStyleText(input.ConsumeRandomLengthString(24));
                break;
        }
    }
    return 0;
}
