#include "platform/ui/AuxiliaryWindow.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "platform/ui/DesktopCentre.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Timer.h"

namespace kolvar {

TAuxiliaryWindow::TAuxiliaryWindow(TAuxiliaryFrame frame) : QWidget(nullptr) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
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
