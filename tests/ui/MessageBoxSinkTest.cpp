#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/Cp1251.h"
#include "platform/ui/MessageBoxSink.h"

namespace kolvar {
namespace {

QMessageBox* ShownBox() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) return box;
    return nullptr;
}

TEST(MessageBoxSink, ShowsThePlainMessageWithOkAndReturnsAtOnce) {
    QApplication::setApplicationDisplayName("kolvar");
    bool closed = false;
    TMessageBoxSink().Show(Utf8ToCp1251("Нет файла <b>Base\\W1.Dat</b>"), [&] { closed = true; });

    QMessageBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "kolvar");
    EXPECT_EQ(box->text(), QString::fromUtf8("Нет файла <b>Base\\W1.Dat</b>"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(closed);

    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(closed);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ShownBox(), nullptr);
}

}  // namespace
}  // namespace kolvar
