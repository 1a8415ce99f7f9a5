/*
 * Checks the box that reports an error: its look, that showing it does not hold up the caller, and
 * which window it stands over. Show() returns before the box is closed, so the tests then call
 * ShownBox(), which runs the pending events and searches the top-level windows. The main window
 * registered in SetUp() is the fallback owner, and the parameterised fixture adds an auxiliary
 * window to compete with it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <memory>

#include "platform/Cp1251.h"
#include "platform/ui/MessageBoxSink.h"
#include "tests/support/qt/ActiveWindow.h"

namespace kolvar {
namespace {

// The box on screen once the event loop has run.
QMessageBox* ShownBox() {
    QCoreApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) return box;
    return nullptr;
}

class MessageBoxSink : public ::testing::Test {
protected:
    void SetUp() override {
        // The display name differs from the main window's object name, so the title check can tell
        // which of them the box uses.
        QApplication::setApplicationDisplayName("kolvar");
        mainWindow_.setObjectName("Form1");
        SetErrorBoxMainWindow(mainWindow_);
    }

    void TearDown() override {
        // A box left open would be found by the next test's ShownBox(), and its callback writes to
        // closed_ in this fixture, so it is closed while the fixture still exists.
        if (QMessageBox* box = ShownBox()) box->button(QMessageBox::Ok)->click();
        // Carries out pending deleteLater() calls, which processEvents() does not do when no event
        // loop is running.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Show(const char* utf8) {
        // The sink is a temporary that is gone when this line ends, so the box and its callback
        // have to outlive it.
        TMessageBoxSink().Show(Utf8ToCp1251(utf8), [this] { closed_ = true; });
    }

    QWidget mainWindow_;
    bool closed_ = false;
};

TEST_F(MessageBoxSink, ShowsThePlainMessageWithOkAndReturnsAtOnce) {
    // The tags are there to be shown as typed: rich text would swallow them and print the name in
    // bold.
    Show("Нет файла <b>Base\\W1.Dat</b>");
    EXPECT_FALSE(closed_);

    QMessageBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "kolvar");
    EXPECT_EQ(box->text(), QString::fromUtf8("Нет файла <b>Base\\W1.Dat</b>"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(closed_);

    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(closed_);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ShownBox(), nullptr);
}

// A failure while the main window is being made, before it is shown, as a
// picture the About box cannot load.
TEST_F(MessageBoxSink, AFailureOfTheStartOpensOverTheMainWindowOnceThatIsShown) {
    // The main window is still hidden at this call and is shown before events run, so the owner
    // has to be picked when the box opens, not when the error is reported.
    Show("Cannot open file \"Images\\Foto.bmp\"");
    mainWindow_.show();
    QMessageBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowHandle()->transientParent(), mainWindow_.windowHandle());
}

enum class TWindow { None, Main, Auxiliary };

struct TOwnerCase {
    const char* name;
    TWindow active;  // what the window system made active
    TWindow owner;   // what the box stands over
};

class MessageBoxOwner : public MessageBoxSink, public ::testing::WithParamInterface<TOwnerCase> {
protected:
    // None gives null, the same value QApplication::activeWindow() returns when no window is
    // active, so the two can be compared directly.
    QWidget* Window(TWindow window) {
        switch (window) {
            case TWindow::Main:
                return &mainWindow_;
            case TWindow::Auxiliary:
                return &auxiliaryWindow_;
            case TWindow::None:
                break;
        }
        return nullptr;
    }

    QWidget auxiliaryWindow_{nullptr, Qt::Dialog};
};

// The main window stands disabled under an auxiliary window, as while the
// About box is open: the box is still usable over either.
TEST_P(MessageBoxOwner, StandsOverTheActiveWindowElseTheMainWindowAndStaysUsable) {
    mainWindow_.show();
    mainWindow_.setEnabled(false);
    auxiliaryWindow_.show();
    if (QWidget* active = Window(GetParam().active)) {
        ASSERT_TRUE(testing::ShowActive(*active));
    } else {
        // The focus went to a window that is gone.
        auto elsewhere = std::make_unique<QWidget>();
        // This window dies at the end of the block, which leaves the application with no active
        // window.
        ASSERT_TRUE(testing::ShowActive(*elsewhere));
    }
    QCoreApplication::processEvents();
    // Makes sure the starting state was really reached; otherwise the owner check below would
    // prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), Window(GetParam().active));

    Show("List index out of bounds (3)");
    QMessageBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowHandle()->transientParent(), Window(GetParam().owner)->windowHandle());
    // The main window is disabled in all three rows, and the box must not take that over from its
    // owner.
    EXPECT_TRUE(box->isEnabled());
}

// The last row is the fallback: nothing is active, yet the box stands over the main window. The
// lambda turns the row names into test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, MessageBoxOwner,
                         ::testing::Values(TOwnerCase{"AuxiliaryWindowActive", TWindow::Auxiliary, TWindow::Auxiliary},
                                           TOwnerCase{"DisabledMainWindowClicked", TWindow::Main, TWindow::Main},
                                           TOwnerCase{"NoWindowActive", TWindow::None, TWindow::Main}),
                         [](const auto& info) { return std::string(info.param.name); });

// The main window is registered but was not shown, so it does not serve as owner.
TEST_F(MessageBoxSink, WithNoWindowOnScreenOpensOverNone) {
    Show("Cannot open file \"Base\\Words.Dat\"");
    QMessageBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowHandle()->transientParent(), nullptr);
}

}  // namespace
}  // namespace kolvar
