/*
 * Carries the steps that answers and unprompted phrases share. A phrase said through the Output
 * methods is sounded and shown by the shell, then joins log_ with its time; log_ stays in memory
 * until WriteLogTrailer puts it into the log file. The repeat guard compares with LastCpuPhrase,
 * which the Output methods do not update.
 */
#include "engine/DialogueEngine.h"

#include "engine/BaseFiles.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"

namespace kolvar {
namespace {

// In cp1251 the small Russian letters fill 0xE0 to 0xFF, except "ё", which stands apart at 0xB8.
bool IsLowerRussianLetter(unsigned char c) { return c >= 0xE0 || c == 0xB8; }

// "[" + time + "] " + speaker + phrase, built by appending: GCC 12 at -O3
// warns falsely (-Wrestrict) on a literal + std::string.
std::string TimedLogLine(const TClock& clock, std::string_view speaker, const std::string& phrase) {
    std::string line = "[";
    line += clock.LongTime(clock.Now());
    line += "] ";
    line += speaker;
    line += phrase;
    return line;
}

}  // namespace

TDialogueEngine::TDialogueEngine(TDialogueShell& shell, TRandom& random, const TClock& clock)
    : shell_(shell), random_(random), clock_(clock) {}

std::string TDialogueEngine::NormalizePhrase(const std::string& phrase) {
    std::string result = phrase;
    if (result.empty()) return result;
    if (IsLowerRussianLetter(static_cast<unsigned char>(result.front()))) result.front() = UpperCase(result.front());
    char& last = result.back();
    // "привет," becomes "Привет.", "привет" gains a full stop, and "привет!" keeps its mark.
    if (last == ',')
        last = '.';
    else if (last != '.' && last != '!' && last != '?')
        result += '.';
    return result;
}

std::string TDialogueEngine::UserLogLine(const std::string& phrase) const {
    return TimedLogLine(clock_, "USER:     ", phrase);
}

std::string TDialogueEngine::CpuLogLine(const std::string& phrase) const {
    return TimedLogLine(clock_, "CPU:     ", phrase);
}

void TDialogueEngine::OutputUserPhrase(const std::string& phrase) {
    shell_.PlayUserSound();
    shell_.ShowUserLine(phrase);
    log_.push_back(UserLogLine(phrase));
}

void TDialogueEngine::OutputCpuPhrase(const std::string& phrase) {
    shell_.PlayCpuSound();
    shell_.ShowCpuLine(phrase);
    log_.push_back(CpuLogLine(phrase));
}

std::string TDialogueEngine::ApplyRepeatGuard(const std::string& phrase) {
    if (!EqualIgnoringCase(phrase, state_.LastCpuPhrase)) return phrase;
    return phrase + "     " + PickLine(kRepeatRemarksFile);
}

std::string TDialogueEngine::PickLine(std::string_view path, int firstIndex) {
    // The pointer that Load returns lives until the end of this statement, so the list outlasts
    // the pick, and the result is a copy.
    return PickLine(*files_.Load(path), firstIndex);
}

std::string TDialogueEngine::PickLine(const TLineFile& list, int firstIndex) {
    const int count = static_cast<int>(list.Count());
    // Tested before the draw, whose range would otherwise be empty: a list of one line with
    // firstIndex 1 throws.
    if (count <= firstIndex) throw EListIndexError(firstIndex);
    const int index = firstIndex + random_.Draw(0, count - 1 - firstIndex);
    return std::string(list.Line(index));
}

void TDialogueEngine::NewDialogue() {
    state_.LastUserPhrase.clear();
    // While this is empty LearnAnswer does nothing, so a new dialogue's first phrase is not taught
    // as a reply to the old one.
    state_.LastCpuPhrase.clear();
    log_.clear();
}

}  // namespace kolvar
