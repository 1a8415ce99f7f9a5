#include "platform/ui/MessageBoxSink.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "platform/ui/WidgetText.h"

namespace kolvar {

void TMessageBoxSink::Show(std::string_view message, std::function<void()> closed) {
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                ToQString(message), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
    box->show();
}

}  // namespace kolvar
