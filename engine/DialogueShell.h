#pragma once
// What the engine asks of the main window. Every operation is synchronous:
// the engine relies on its effect having happened when the call returns.
// All text is cp1251.
#include <string>

namespace kolvar {

enum class TDialogueMode { CpuUser, CpuCpu };

enum class TExpressionItem { Incoming, Outgoing, Total };

class TDialogueShell {
public:
    virtual ~TDialogueShell() = default;

    virtual void ShowUserLine(const std::string& text) = 0;
    virtual void ShowCpuLine(const std::string& text) = 0;
    virtual void PlayUserSound() = 0;
    virtual void PlayCpuSound() = 0;
    virtual void ArmLeaveTimer(bool on) = 0;
    virtual void ArmRemarkTimer(bool on) = 0;
    virtual void ArmFollowUpTimer(bool on) = 0;
    virtual void SetFollowUpInterval(int milliseconds) = 0;
    virtual void SetBusyCursor(bool on) = 0;
    virtual void ClearInputLine() = 0;
    virtual void WriteExchangeFile(const std::string& text) = 0;
    virtual void ShowLoadingState(bool on) = 0;
    virtual void ShowBaseCounts(int mainLines, int branchLines) = 0;
    virtual void ShowExpressionCounts(TExpressionItem item, int count) = 0;
    virtual void ClearDialoguePane() = 0;
    virtual void CloseMainWindow() = 0;

    // What the engine reads of the window.
    virtual TDialogueMode DialogueMode() const = 0;
    virtual std::string InputText() const = 0;
    // Line 0 of the loaded exchange file; throws EListIndexError when it has no line.
    virtual std::string ExchangeLine0() const = 0;
};

}  // namespace kolvar
