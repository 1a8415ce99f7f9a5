#include "platform/ui/AuxiliaryWindow.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "platform/ui/DesktopCentre.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TransientParent.h"

namespace kolvar {

TAuxiliaryWindow::TAuxiliaryWindow(TAuxiliaryFrame frame) : QWidget(nullptr) {
    // A dialog: the X11 platform gives the window manager a transient
    // parent (WM_TRANSIENT_FOR) for dialogs only.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame == TAuxiliaryFrame::WithMinimiseBox) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void TAuxiliaryWindow::OnCloseCommand(std::function<void()> command) { closeCommand_ = std::move(command); }

void TAuxiliaryWindow::closeEvent(QCloseEvent* event) {
    // Only the close command may hide the window: it gives the main window back.
    event->ignore();
    if (closeCommand_) RunGuarded(objectName().toStdString(), closeCommand_);
}

void TAuxiliaryWindow::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        MoveToDesktopCentre(*this);
    }
    QWidget::showEvent(event);
}

void OpenModalByHand(QWidget& mainWindow, TTimer& mainPoll, QWidget& window) {
    mainPoll.SetEnabled(false);
    mainWindow.setEnabled(false);
    // Again at every opening: the relation must be there whenever the window is mapped.
    SetTransientParent(window, &mainWindow);
    window.show();
    window.setEnabled(true);
    window.raise();
    window.activateWindow();
}

void CloseModalByHand(QWidget& mainWindow, TTimer& mainPoll, QWidget& window) {
    mainPoll.SetEnabled(true);
    mainWindow.setEnabled(true);
    window.hide();
    mainWindow.activateWindow();
}

}  // namespace kolvar
