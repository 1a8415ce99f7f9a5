/*
 * Turns fuzz input into the Base folder and the phrases that the answer step is run on.
 * WriteFuzzBase rebuilds the folder, choosing for each listed file whether it exists, how its name
 * is cased and which line maker fills it, while ConsumePhrase draws from the same phrase letters
 * as the list lines. Each choice uses up input, so the order of the draws decides what a given
 * input means. Once the input runs out, every ranged draw gives its lowest value.
 */
#include "tests/fuzz/FuzzBase.h"

#include <filesystem>

#include "platform/Cp1251.h"
#include "tests/fuzz/FuzzText.h"
#include "tests/support/TempFolder.h"

namespace kolvar::testing {
namespace {

// Few letters, so that keys, phrases and replies often meet.
struct TLetters {
    std::string key = Utf8ToCp1251("АБВ ");
    // Holds separators such as "|", "^" and "@" but no ";", so each answer drawn from it adds
    // exactly one ";" to its line.
    std::string answer = Utf8ToCp1251("абвАБВ .?|_^@");
    std::string phrase = Utf8ToCp1251("абвАБВ ,.!?");
};

const TLetters& Letters() {
    static const TLetters letters;
    return letters;
}

std::string Consume(FuzzedDataProvider& input, const std::string& letters, std::size_t minLength,
                    std::size_t maxLength) {
    std::string text(input.ConsumeIntegralInRange(minLength, maxLength), ' ');
    // Picks by byte, which gives whole letters only because the sets are in Cp1251, one byte each.
    // An empty set would make size() - 1 wrap round.
    for (char& c : text) c = letters[input.ConsumeIntegralInRange<std::size_t>(0, letters.size() - 1)];
    return text;
}

// Mostly lines of the grammar; now and then one that breaks it.
std::string ConsumeKnowledgeLine(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange(0, 7) == 0) return ConsumeLineText(input, 40);
    std::string line(input.ConsumeIntegralInRange(0, 3) == 0 ? input.ConsumeIntegralInRange(1, 2) : 0, '_');
    line += Consume(input, Letters().key, 1, 8) + "^";
    const int answers = input.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < answers; ++i) line += Consume(input, Letters().answer, 1, 10) + ";";
    if (input.ConsumeIntegralInRange(0, 3) == 0) line += "@";
    return line;
}

std::string ConsumeListLine(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange(0, 7) == 0) return ConsumeLineText(input, 40);
    return Consume(input, Letters().phrase, 0, 12);
}

// The lines joined with one kind of line end, the last one kept or not, and
// now and then a NUL with text after it that no reader may see.
std::string ConsumeFileBytes(FuzzedDataProvider& input, std::string (*consumeLine)(FuzzedDataProvider&)) {
    const char* const ends[] = {"\r\n", "\n", "\r"};
    const std::string end = input.PickValueInArray(ends);
    const int count = input.ConsumeIntegralInRange(0, 12);
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += consumeLine(input) + end;
    // Without a line there is no line end to cut, and the subtraction would wrap round.
    if (count > 0 && input.ConsumeIntegralInRange(0, 5) == 0) bytes.resize(bytes.size() - end.size());
    if (input.ConsumeIntegralInRange(0, 15) == 0) bytes += std::string(1, '\0') + "^;" + end;
    return bytes;
}

}  // namespace

const std::vector<std::string>& AnswerStepFiles() {
    // The knowledge base must stay first: WriteFuzzBase gives knowledge lines to the front entry
    // and list lines to the rest.
    static const std::vector<std::string> files = {
        "Base\\Words.Dat", "Base\\W1.Dat",        "Base\\W2.Dat",     "Base\\Povtor.Dat",
        "Base\\X.Dat",     "Base\\BigString.Dat", "Base\\CPUpvt.dat", "Base\\Collection.Dat",
    };
    return files;
}

void WriteFuzzBase(FuzzedDataProvider& input, const TTempFolder& folder) {
    std::filesystem::remove_all(folder.Path() / "Base");
    std::filesystem::create_directory(folder.Path() / "Base");
    for (const std::string& file : AnswerStepFiles()) {
        const int kind = input.ConsumeIntegralInRange(0, 15);
        if (kind == 0) continue;  // missing
        std::string name = file.substr(file.find('\\') + 1);
        // "Words.Dat" becomes "WORDS.DAT".
        if (kind == 1) name = Cp1251ToUtf8(UpperCase(name));
        const bool knowledge = file == AnswerStepFiles().front();
        folder.WriteBytes("Base/" + name, ConsumeFileBytes(input, knowledge ? ConsumeKnowledgeLine : ConsumeListLine));
    }
}

std::string ConsumePhrase(FuzzedDataProvider& input, const std::string& previous) {
    // Five of the eight values fall to the short phrase. Spent input gives 0, so the previous
    // phrase is repeated.
    switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return previous;
        case 1:
            return ConsumeLineText(input, 40);
        case 2:
            return Consume(input, Letters().phrase, 100, 130);
        default:
            return Consume(input, Letters().phrase, 0, 16);
    }
}

}  // namespace kolvar::testing
