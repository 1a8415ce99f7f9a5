#pragma once
// A shell that records every call, in order, as readable UTF-8 text such as
// "ShowCpuLine(Привет!)" or "ArmRemarkTimer(on)".
#include <string>
#include <vector>

#include "engine/DialogueShell.h"

namespace kolvar::testing {

class TRecordingShell : public TDialogueShell {
public:
    void ShowUserLine(const std::string& text) override;
    void ShowCpuLine(const std::string& text) override;
    void PlayUserSound() override { Record("PlayUserSound"); }
    void PlayCpuSound() override { Record("PlayCpuSound"); }
    void ArmLeaveTimer(bool on) override { Record("ArmLeaveTimer", on); }
    void ArmRemarkTimer(bool on) override { Record("ArmRemarkTimer", on); }
    void ArmFollowUpTimer(bool on) override { Record("ArmFollowUpTimer", on); }
    void SetFollowUpInterval(int milliseconds) override;
    void SetBusyCursor(bool on) override { Record("SetBusyCursor", on); }
    void ClearInputLine() override;
    void WriteExchangeFile(const std::string& text) override;
    void ShowLoadingState(bool on) override { Record("ShowLoadingState", on); }
    void ShowBaseCounts(int mainLines, int branchLines) override;
    void ShowExpressionCounts(TExpressionItem item, int count) override;
    void ClearDialoguePane() override { Record("ClearDialoguePane"); }
    void CloseMainWindow() override { Record("CloseMainWindow"); }

    TDialogueMode DialogueMode() const override { return mode; }
    std::string InputText() const override { return input; }
    std::string ExchangeLine0() const override;

    // What the window holds; tests set these (cp1251).
    TDialogueMode mode = TDialogueMode::CpuUser;
    std::string input;
    std::vector<std::string> exchangeFile;

    // Every call so far, UTF-8.
    std::vector<std::string> calls;
    // Only the calls whose text starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

    // Makes the named operation throw EFileCreateError("shell") when called.
    std::string failingOperation;

private:
    void Record(const std::string& name);
    void Record(const std::string& name, bool on);
    void RecordWithText(const std::string& name, const std::string& cp1251);
};

}  // namespace kolvar::testing
