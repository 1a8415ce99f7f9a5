#pragma once
// A window beside the main window that the main window makes modal by hand:
// its command disables the main window and shows this one; this window's own
// close command gives the main window back. It has no close box, and a close
// request of the window manager (Alt+F4, the title bar) runs the close command
// instead, so the main window is never left disabled with nothing to bring it
// back. It opens at the desktop centre the first time, later where it was,
// and stands over the main window: the window manager keeps it above the main
// window and minimises the two together.
#include <QWidget>
#include <functional>

namespace kolvar {

class TTimer;

enum class TAuxiliaryFrame {
    Dialog,           // title only
    WithMinimiseBox,  // title and a minimise box
};

class TAuxiliaryWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own with its own frame, not a child of the main window:
    // disabling the main window must not disable it.
    explicit TAuxiliaryWindow(TAuxiliaryFrame frame);

    // What a close request of the window manager runs, inside the error guard.
    void OnCloseCommand(std::function<void()> command);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> closeCommand_;
    bool shownBefore_ = false;
};

// The main window's command: its poll timer stops first (a disabled window
// cannot take the focus the poll gives), then the main window is disabled and
// `window` shown, transient for the main window, and enabled.
void OpenModalByHand(QWidget& mainWindow, TTimer& mainPoll, QWidget& window);

// The auxiliary window's close command: the poll starts whatever it was
// before, the main window is enabled and `window` hidden.
void CloseModalByHand(QWidget& mainWindow, TTimer& mainPoll, QWidget& window);

}  // namespace kolvar
