// The conversation log: its header in the log buffer, the entry that the exit
// command appends to "Base\Log.dat", and the undo of its last line.
#include <ctime>

#include "engine/BaseFiles.h"
#include "engine/DialogueEngine.h"
#include "platform/Cp1251.h"
#include "platform/LineFile.h"

namespace kolvar {
namespace {

const std::string kRule(53, '=');
const std::string kHeaderOpening = Utf8ToCp1251("Начало диалога: Дата - ");
const std::string kTrailerOpening = Utf8ToCp1251("Конец диалога: Дата - ");
const std::string kTimeLabel = Utf8ToCp1251("Время - ");
const std::string kCountOpening = Utf8ToCp1251("//Загружено фраз и выражений выученных программой: ");

// One reading of the clock gives both, so a line written at midnight never
// pairs one day's date with the next day's time.
std::string DatedLine(const TClock& clock, const std::string& opening) {
    const std::tm now = clock.Now();
    return opening + clock.ShortDate(now) + "   |   " + kTimeLabel + clock.LongTime(now);
}

}  // namespace

void TDialogueEngine::WriteLogHeader() {
    shell_.ClearDialoguePane();
    // Built whole before it joins the buffer: a header that fails on a missing
    // base leaves nothing behind for the retry to repeat.
    std::vector<std::string> header = {kRule, DatedLine(clock_, kHeaderOpening)};
    header.push_back(kCountOpening + std::to_string(files_.Load(kKnowledgeBaseFileAtStart)->Count()));
    header.emplace_back();
    log_.insert(log_.end(), header.begin(), header.end());
}

void TDialogueEngine::WriteLogTrailer() {
    // The log grows by an entry at every exit: where an append gives the bytes
    // of a rewrite, the old log is only looked at, never held or written again.
    const bool appendable = FileEndsCanonically(kLogFile);
    const TLineFile oldLog = appendable ? TLineFile() : TLineFile::Load(kLogFile);
    const std::string trailer = DatedLine(clock_, kTrailerOpening);
    std::vector<std::string_view> entry = {""};
    entry.insert(entry.end(), log_.begin(), log_.end());
    entry.insert(entry.end(), {"", trailer, kRule});
    if (appendable) {
        AppendLines(kLogFile, entry);
    } else {
        // Lines that ended otherwise come back with CR LF.
        std::vector<std::string_view> lines = oldLog.Lines();
        lines.insert(lines.end(), entry.begin(), entry.end());
        SaveLines(kLogFile, lines);
    }
    shell_.CloseMainWindow();
}

void TDialogueEngine::DropLastLogLine() {
    if (!log_.empty()) log_.pop_back();
}

}  // namespace kolvar
