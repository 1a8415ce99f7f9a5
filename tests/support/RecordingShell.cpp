/*
 * Turns shell calls into lines of UTF-8 text that a test can compare in order. The calls pass
 * through Record, which appends the line and then throws if the test asked that operation to fail.
 * Input and exchange text live in public fields, which some calls also change.
 */
#include "tests/support/RecordingShell.h"

#include "platform/Cp1251.h"
#include "platform/Errors.h"

namespace kolvar::testing {

void TRecordingShell::Record(const std::string& name) {
    calls.push_back(name);
    // The call is logged before the throw, so a failed one is still seen. The name is matched as a
    // prefix, since arguments may follow it; an empty prefix would match everything, hence the
    // second test.
    if (name.rfind(failingOperation, 0) == 0 && !failingOperation.empty()) throw EFileCreateError("shell");
}

void TRecordingShell::Record(const std::string& name, bool on) { Record(name + (on ? "(on)" : "(off)")); }

void TRecordingShell::RecordWithText(const std::string& name, const std::string& cp1251) {
    Record(name + "(" + Cp1251ToUtf8(cp1251) + ")");
}

void TRecordingShell::ShowUserLine(const std::string& text) { RecordWithText("ShowUserLine", text); }
void TRecordingShell::ShowCpuLine(const std::string& text) { RecordWithText("ShowCpuLine", text); }

void TRecordingShell::SetFollowUpInterval(int milliseconds) {
    Record("SetFollowUpInterval(" + std::to_string(milliseconds) + ")");
}

void TRecordingShell::ClearInputLine() {
    input.clear();
    Record("ClearInputLine");
}

void TRecordingShell::WriteExchangeFile(const std::string& text) {
    // Recorded first, so a write made to fail leaves the old exchange text.
    RecordWithText("WriteExchangeFile", text);
    exchangeFile = {text};
}

void TRecordingShell::ShowBaseCounts(int mainLines, int branchLines) {
    Record("ShowBaseCounts(" + std::to_string(mainLines) + ", " + std::to_string(branchLines) + ")");
}

void TRecordingShell::ShowExpressionCounts(TExpressionItem item, int count) {
    // Indexed by the enum's value, so the order must follow TExpressionItem.
    const char* names[] = {"Incoming", "Outgoing", "Total"};
    Record(std::string("ShowExpressionCounts(") + names[static_cast<int>(item)] + ", " + std::to_string(count) + ")");
}

std::string TRecordingShell::ExchangeLine0() const {
    if (exchangeFile.empty()) throw EListIndexError(0);
    return exchangeFile.front();
}

std::vector<std::string> TRecordingShell::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) matching.push_back(call);
    return matching;
}

}  // namespace kolvar::testing
