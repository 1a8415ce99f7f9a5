// The delivered data folder: everything here would break the chat program or
// the configuration program at run time if it went wrong (a file the program
// opens is missing, a line it reads by number is elsewhere, a value does not
// convert, a knowledge-base line does not parse, a wave file does not open).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/IntegerConversion.h"
#include "platform/LineFile.h"
#include "platform/Paths.h"
#include "settings/ConfigLayout.h"

namespace kolvar {
namespace {
namespace fs = std::filesystem;

// The characters with a meaning in a knowledge-base line: leading '_' give its depth, '^' ends the
// key, ';' ends an answer, '|' starts the follow-up and '@' may close the line. Keys and list
// phrases may hold none of them.
constexpr std::string_view kReserved = "^_;@|";

// Every file that the chat program, the engine and the configuration program
// open in the data folder, spelled as they open it.
const std::vector<std::string> kOpenedFiles = {
    "Base\\Words.Dat",    "Base\\Words.dat",      "Base\\W1.Dat",        "Base\\W2.Dat",        "Base\\Povtor.Dat",
    "Base\\X.Dat",        "Base\\BigString.Dat",  "Base\\CPUpvt.dat",    "Base\\CPUpvt.Dat",    "Base\\AI.dat",
    "Base\\AI.Dat",       "Base\\Begin.dat",      "Base\\Begin.Dat",     "Base\\Pause.Dat",     "Base\\Collection.Dat",
    "Base\\Log.dat",      "Base\\dictionary.dat", "Config.ini",          "Sound\\KeyBoard.wav", "Sound\\Button1.wav",
    "Sound\\Button2.wav", "Sound\\Button3.wav",   "Sound\\CpuSound.wav", "Sound\\Close.wav",    "Images\\Foto.bmp",
    "ReadMe.Txt",
};

// The phrase lists, each picked by a random line (AI.dat never line 0).
const std::vector<std::string> kPhraseLists = {
    "Base\\W1.Dat",     "Base\\W2.Dat", "Base\\Povtor.Dat", "Base\\X.Dat",     "Base\\BigString.Dat",
    "Base\\CPUpvt.dat", "Base\\AI.dat", "Base\\Begin.dat",  "Base\\Pause.Dat",
};

// Every text file delivered non-empty (the collection and the log start empty).
std::vector<std::string> TextFiles() {
    std::vector<std::string> files = kPhraseLists;
    files.insert(files.end(), {"Base\\Words.Dat", "Base\\dictionary.dat", "Config.ini", "ReadMe.Txt"});
    return files;
}

// Enters the data folder once, before the first test, because the tests and helpers open files by
// relative names. An environment variable that is set but empty counts as unset.
class DataFolder : public ::testing::Test {
protected:
    // The folder under test: the delivered one, or another copy named by
    // KOLVAR_DATA_DIR in the environment.
    static void SetUpTestSuite() {
        const char* folder = std::getenv("KOLVAR_DATA_DIR");
        fs::current_path(folder && *folder ? folder : KOLVAR_DATA_DIR);
    }
};

std::string Show(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

// The entry of `folder` named `name` exactly or, failing that, without regard
// to the case of ASCII letters (all our file names are ASCII).
bool ExistsInAnyCase(const fs::path& folder, const std::string& name) {
    // With an error code passed in, a missing folder ends in false instead of an exception.
    std::error_code error;
    if (fs::is_regular_file(folder / name, error)) return true;
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && lower(entry.path().filename().string()) == lower(name)) return true;
    return false;
}

// Changes only the separators, Base\W1.Dat to Base/W1.Dat. The case of the letters stays, as
// ExistsInAnyCase does its own matching.
fs::path Native(const std::string& path) {
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

// Binary mode keeps each CR and LF as stored, which the line-end checks need. A file that does not
// open gives the same empty string as an empty file.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the lines into strings of their own, since the loaded file is gone when this returns.
std::vector<std::string> LinesOf(const std::string& path) {
    const TLineFile file = TLineFile::Load(path);
    return {file.Lines().begin(), file.Lines().end()};
}

// True when the bytes hold non-ASCII text that is entirely valid UTF-8: a file
// written in UTF-8 instead of cp1251.
bool LooksLikeUtf8(std::string_view bytes) {
    bool multibyte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The lead byte tells the length of the sequence, and 0 marks a byte that cannot lead one.
        // UTF-8 "п" is D0 BF: D0 >> 5 is 6, so two bytes, and BF passes as a continuation. In
        // cp1251 "привет" starts EF F0: EF asks for three bytes, but F0 & C0 is C0, not 80, so the
        // answer is false.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        multibyte = multibyte || length > 1;
        i += length;
    }
    // Plain ASCII is valid in both encodings and proves nothing, so it gives false.
    return multibyte;
}

// In cp1251 the Russian letters fill 0xC0 to 0xFF, except Ё at 0xA8 and ё at 0xB8. The parameter
// is unsigned because these bytes would be negative in a signed char and fail each comparison.
bool IsLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 ||
           c == 0xB8;
}

// Counts the leading underscores, so "_ХОРОШО^" gives 1. The result is also the index where the
// key begins.
std::size_t Depth(std::string_view line) {
    std::size_t depth = 0;
    while (depth < line.size() && line[depth] == '_') ++depth;
    return depth;
}

TEST_F(DataFolder, EveryOpenedFileExistsUnderItsNameOrACaseVariant) {
    for (const std::string& name : kOpenedFiles) {
        const fs::path native = Native(name);
        // Config.ini and ReadMe.Txt have no parent folder; "." stands in, as an empty path cannot
        // be listed.
        EXPECT_TRUE(
            ExistsInAnyCase(native.parent_path().empty() ? "." : native.parent_path(), native.filename().string()))
            << name;
        // Finding the entry is not enough: ResolvePath, which ReadBytes also goes through, must
        // lead to it from the spelling used in the program.
        EXPECT_TRUE(fs::is_regular_file(ResolvePath(name))) << name << " does not resolve";
    }
}

// Where case does not count, two such names could not exist side by side; where it does, a name
// spelled in a third way could match either.
TEST_F(DataFolder, NoTwoFilesOfAFolderDifferOnlyInCase) {
    for (const char* folder : {".", "Base", "Sound"}) {
        std::map<std::string, std::string> seen;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // emplace keeps the first name under its lower-case form, so on a clash it->second is
            // the earlier file and the message can show both.
            const auto [it, inserted] = seen.emplace(lower, name);
            EXPECT_TRUE(inserted) << folder << ": " << it->second << " and " << name;
        }
    }
}

// An absent file would read as empty too; that both exist is checked by the test over
// kOpenedFiles, which lists them.
TEST_F(DataFolder, CollectionAndLogStartEmpty) {
    EXPECT_EQ(ReadBytes("Base\\Collection.Dat"), "");
    EXPECT_EQ(ReadBytes("Base\\Log.dat"), "");
}

TEST_F(DataFolder, TextFilesEndCanonicallyAndAreCp1251) {
    for (const std::string& name : TextFiles()) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadBytes(name);
        // A failed ASSERT leaves the whole test, not just this turn of the loop, so the files
        // after this one go unchecked in that run.
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        EXPECT_EQ(bytes.find('\0'), std::string::npos) << "NUL byte";
        EXPECT_EQ(bytes.find('\x98'), std::string::npos) << "byte 98, unassigned in cp1251";
        EXPECT_FALSE(LooksLikeUtf8(bytes)) << "UTF-8 text, not cp1251";
        // Each byte must survive the way to UTF-8 and back, so a byte that the conversions cannot
        // carry shows up as a difference.
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(bytes)), bytes);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c == '\r') {
                EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
            } else if (c == '\n') {
                EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
            } else if (c < 0x20 || c == 0x7F) {
                // Only CR and LF are allowed below 0x20, so a tab fails here as well.
                ADD_FAILURE() << "control byte " << int(c) << " at " << i;
            }
            // A '?' inside a word is a character that the conversion to
            // cp1251 could not hold.
            if (c == '?' && i + 1 < bytes.size()) {
                // "как?вот" fails, while "как? вот" and a '?' before the line end pass.
                EXPECT_FALSE(IsLetterOrDigit(static_cast<unsigned char>(bytes[i + 1]))) << "'?' hole at " << i;
            }
        }
        EXPECT_TRUE(TLineFile::Load(name).EndsCanonically());
    }
}

TEST_F(DataFolder, EveryKnowledgeBaseLineKeepsTheGrammar) {
    const std::vector<std::string> lines = LinesOf("Base\\Words.Dat");
    ASSERT_FALSE(lines.empty());
    // Depths 0, 1, 2, 1, 0 pass, since a line may fall back by any number of levels. Depths 0, 2
    // fail, as 2 is more than 0 + 1.
    std::size_t previousDepth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i) + ": " + Show(line));
        const std::size_t depth = Depth(line);
        // A branch line continues the topic of the line above it: it stands
        // right below a line of the depth before it or deeper.
        if (i == 0) {
            EXPECT_EQ(depth, 0u);
        } else if (depth > 0) {
            EXPECT_LE(depth, previousDepth + 1);
        }
        previousDepth = depth;

        const std::size_t caret = line.find('^');
        // The key and the answers are both cut at the caret, so the test cannot go on without one.
        // The caret never lies among the underscores that Depth counted, so caret - depth cannot
        // wrap. For "_ХОРОШО^Вот и славно.;" depth is 1 and caret 7, which gives the six letters
        // of the key.
        ASSERT_NE(caret, std::string::npos);
        const std::string key = line.substr(depth, caret - depth);
        EXPECT_FALSE(key.empty());
        EXPECT_EQ(key.find_first_of(kReserved), std::string::npos);
        EXPECT_EQ(UpperCase(key), key) << "lower-case letter in the key";
        EXPECT_FALSE(key.starts_with(' ') || key.ends_with(' ') || key.find("  ") != std::string::npos)
            << "blanks in the key";

        std::string body = line.substr(caret + 1);
        // Removes a single '@', and only at the very end, as in "ПОКА^До встречи.;@". A second
        // one, or one before the last ';', is still there for the next check to report.
        if (body.ends_with('@')) body.pop_back();
        // '|' is absent from this set because an answer may hold a follow-up; ';' is absent
        // because it ends each answer.
        EXPECT_EQ(body.find_first_of("^_@"), std::string::npos) << "reserved character inside the answers";
        // With a ';' at the end, the loop below leaves no tail of the body unread.
        ASSERT_TRUE(body.ends_with(';')) << "text after the last answer";
        std::size_t start = 0;
        int answers = 0;
        // For "Здравствуй!;Привет!|Как дела?;" the first ';' is at 11, so the next answer starts
        // at 12 and ends at 29; the search from 30 finds nothing and two answers are counted. Two
        // ';' in a row give an empty answer, which fails.
        for (std::size_t end; (end = body.find(';', start)) != std::string::npos; start = end + 1) {
            const std::string answer = body.substr(start, end - start);
            ++answers;
            EXPECT_FALSE(answer.empty()) << "empty answer " << answers;
            // The part said at once is copied from the answer's first
            // character: it must not be empty.
            EXPECT_FALSE(answer.starts_with('|')) << "answer " << answers << " begins with its follow-up";
        }
        EXPECT_GE(answers, 1);
    }
}

TEST_F(DataFolder, PhraseListsHoldPhrasesWithoutReservedCharacters) {
    for (const std::string& name : kPhraseLists) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = LinesOf(name);
        EXPECT_FALSE(lines.empty());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty()) << "line " << i;
            EXPECT_EQ(lines[i].find_first_of(kReserved), std::string::npos) << "line " << i << ": " << Show(lines[i]);
        }
    }
    // A remark is drawn from line 1 on; line 0 is a heading.
    EXPECT_GE(LinesOf("Base\\AI.dat").size(), 2u);
}

TEST_F(DataFolder, DictionaryHoldsOneEntryALine) {
    const std::vector<std::string> lines = LinesOf("Base\\dictionary.dat");
    EXPECT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_FALSE(lines[i].empty()) << "line " << i;
}

TEST_F(DataFolder, ConfigHasEveryKeyOnItsFixedLine) {
    const std::vector<std::string> lines = LinesOf("Config.ini");
    // An exact count, and fatal, because the lines are picked by number below. The layout numbers
    // lines from 1 and the vector from 0, hence number - 1.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kConfigLineCount));

    for (const TConfigLine& setting : kConfigLayout) {
        const std::string& line = lines[static_cast<std::size_t>(setting.number - 1)];
        SCOPED_TRACE("line " + std::to_string(setting.number) + ": " + Show(line));
        const std::size_t equals = line.find('=');
        if (setting.key.empty()) {
            // A line without a setting must not catch a writer's set by key.
            if (equals == std::string::npos) continue;
            for (const TConfigLine& other : kConfigLayout) {
                if (!other.key.empty()) {
                    // Keys are compared without case here and among the earlier lines, so a
                    // variant spelling counts as a clash. On its own line a key must match the
                    // layout letter for letter.
                    EXPECT_FALSE(EqualIgnoringCase(line.substr(0, equals), other.key)) << "holds the key " << other.key;
                }
            }
            continue;
        }
        ASSERT_NE(equals, std::string::npos);
        EXPECT_EQ(line.substr(0, equals), setting.key);
        // Set by key finds the first line with the key: no earlier line may hold it.
        for (int m = 1; m < setting.number; ++m) {
            const std::string& earlier = lines[static_cast<std::size_t>(m - 1)];
            const std::size_t e = earlier.find('=');
            if (e != std::string::npos) {
                EXPECT_FALSE(EqualIgnoringCase(earlier.substr(0, e), setting.key)) << "line " << m;
            }
        }
        // Cuts at the first '=', so a value may itself contain one.
        const std::string value = line.substr(equals + 1);
        switch (setting.form) {
            case TConfigValueForm::Unused:
                break;
            case TConfigValueForm::Switch:
                EXPECT_TRUE(value == "Yes" || value == "No") << value;
                break;
            case TConfigValueForm::Colour: {
                // Starts out of range: if StrToInt throws, -1 stays and the lower bound fails too.
                // The 0 under Size does the same job.
                int colour = -1;
                EXPECT_NO_THROW(colour = StrToInt(value));
                EXPECT_GE(colour, 0);
                EXPECT_LE(colour, 0xFFFFFF);
                break;
            }
            case TConfigValueForm::Size: {
                int size = 0;
                EXPECT_NO_THROW(size = StrToInt(value));
                EXPECT_GE(size, 1);
                break;
            }
            case TConfigValueForm::FontName:
                EXPECT_FALSE(value.empty());
                // This counts bytes, which in cp1251 is the same as characters.
                EXPECT_LE(value.size(), 31u);
                break;
            case TConfigValueForm::Style:
                // The text must match exactly, order included: "[fsBold,fsItalic]" passes and
                // "[fsItalic,fsBold]" does not.
                EXPECT_TRUE(value == "[]" || value == "[fsBold]" || value == "[fsItalic]" || value == "[fsUnderLine]" ||
                            value == "[fsBold,fsItalic]")
                    << value;
                break;
            case TConfigValueForm::Path:
                EXPECT_FALSE(value.empty());
                break;
        }
    }
}

// Reads four bytes, lowest first: 44 AC 00 00 gives 0xAC44, or 44100. The step through unsigned
// char matters, as a negative char would spread its sign over the higher bytes. The caller must
// see to it that at + 3 is inside the view.
std::uint32_t Le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
// The same for two bytes, so 10 00 gives 16. The shift is done in int, and the outer cast narrows
// the result again.
std::uint16_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// A wave file that cannot be opened makes the main window's creation fail.
TEST_F(DataFolder, WaveFilesArePlayablePcm) {
    for (const char* name : {"Sound\\KeyBoard.wav", "Sound\\Button1.wav", "Sound\\Button2.wav", "Sound\\Button3.wav",
                             "Sound\\CpuSound.wav", "Sound\\Close.wav"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadBytes(name);
        // The least a PCM file can have: 12 bytes of RIFF header, 8 + 16 for the fmt chunk and 8
        // for the data chunk's header. It also keeps the reads of the first 12 bytes in range.
        ASSERT_GE(bytes.size(), 44u);
        ASSERT_EQ(bytes.substr(0, 4), "RIFF");
        ASSERT_EQ(bytes.substr(8, 4), "WAVE");
        // The RIFF size leaves out its own 8 bytes of id and length, so a file of 1044 bytes must
        // say 1036.
        EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8);
        bool haveFormat = false;
        std::uint32_t dataBytes = 0;
        std::uint16_t blockAlign = 0;
        // Walks the chunks from the end of the RIFF header; fewer than 8 bytes left cannot hold
        // another chunk header and end the walk.
        for (std::size_t at = 12; at + 8 <= bytes.size();) {
            const std::string id = bytes.substr(at, 4);
            const std::uint32_t size = Le32(bytes, at + 4);
            // Comes before any read of the chunk's content, since the size is whatever the file
            // claims.
            ASSERT_LE(at + 8 + size, bytes.size()) << "chunk " << id << " runs past the end";
            if (id == "fmt ") {
                // The fields read below end at at + 23, the sixteenth byte of the content.
                ASSERT_GE(size, 16u);
                EXPECT_EQ(Le16(bytes, at + 8), 1) << "not PCM";
                const std::uint16_t channels = Le16(bytes, at + 10);
                const std::uint32_t rate = Le32(bytes, at + 12);
                blockAlign = Le16(bytes, at + 20);
                const std::uint16_t bits = Le16(bytes, at + 22);
                EXPECT_TRUE(channels == 1 || channels == 2);
                EXPECT_TRUE(bits == 8 || bits == 16);
                // One sample for all channels, in bytes: stereo at 16 bits gives 2 * 16 / 8 = 4,
                // and at a rate of 22050 the bytes per second must then be 88200.
                EXPECT_EQ(blockAlign, channels * bits / 8);
                EXPECT_EQ(Le32(bytes, at + 16), rate * blockAlign);
                haveFormat = true;
            } else if (id == "data") {
                EXPECT_TRUE(haveFormat) << "data before fmt";
                dataBytes = size;
            }
            // A chunk of odd size is followed by a pad byte that its size does not count: size 5
            // moves on by 8 + 5 + 1 = 14. If the last chunk lacks the pad, at merely passes the
            // end and the loop stops.
            at += 8 + size + (size & 1);
        }
        EXPECT_TRUE(haveFormat);
        EXPECT_GT(dataBytes, 0u);
        // Guards the division. A blockAlign of 0 has failed an earlier check by now, either for a
        // missing fmt chunk or for its values.
        if (blockAlign != 0) {
            EXPECT_EQ(dataBytes % blockAlign, 0u);
        }
    }
}

}  // namespace
}  // namespace kolvar
