/*
 * Builds an error box that deletes itself when closed and leaves its opening to the event loop, so
 * Show returns before the box is on screen. The window it stands over is picked at that later
 * moment.
 */
#include "platform/ui/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/ui/TransientParent.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

// The QPointer turns null when the window is destroyed, so Owner does not meet a dangling pointer.
QPointer<QWidget>& MainWindow() {
    static QPointer<QWidget> mainWindow;
    return mainWindow;
}

// A window that a failing handler has just hidden may still be the active one.
QWidget* Owner() {
    for (QWidget* window : {QApplication::activeWindow(), MainWindow().data()})
        if (window && window->isVisible()) return window;
    return nullptr;
}

}  // namespace

void TMessageBoxSink::Show(std::string_view message, std::function<void()> closed) {
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), ToQString(message),
                                QMessageBox::Ok);
    // Without this, a message that looks like markup would be read as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Runs however the box is dismissed, by its button or by Esc.
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
    QMetaObject::invokeMethod(
        box,
        [box] {
            SetTransientParent(*box, Owner());
            box->show();
        },
        Qt::QueuedConnection);
}

void SetErrorBoxMainWindow(QWidget& mainWindow) { MainWindow() = &mainWindow; }

}  // namespace kolvar
