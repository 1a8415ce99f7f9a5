/*
 * Runs a whole program on the test display and checks it from inside. RunChat and RunConfig hand
 * the program and a wrapped check to RunWithChecks, which queues the check, starts the program and
 * ends its event loop afterwards. What is on the screen comes from the X server, and the helpers
 * poll for it, because windows are shown and stacked some time after Qt asks. errorBoxExpected_
 * carries a test's word about error boxes to the final look for stray ones.
 */
#include "tests/x11/DesktopTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "chat/ChatProgram.h"
#include "config/Config.h"
#include "config/ConfigProgram.h"
#include "platform/ui/ErrorGuard.h"
#include "tests/x11/WaitFor.h"
#include "tests/x11/XServer.h"

namespace kolvar::testing {
namespace {

template <class TWindow>
TWindow* TopLevel() {
    // Hidden windows count too, and the first match wins; null when there is none.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TWindow*>(widget)) return window;
    return nullptr;
}

// CloseErrorBoxes rests on hidden boxes being passed over: done() hides a box, so its loop finds
// the next one and comes to an end.
QMessageBox* ShownErrorBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
}

// As the user would with its OK button, so the error guard knows it is gone.
void CloseErrorBoxes() {
    while (QMessageBox* box = ShownErrorBox()) box->done(QMessageBox::Ok);
}

std::string Title(const QWidget& window) { return window.windowTitle().toStdString(); }

}  // namespace

// Line 3 switches the start effect, which would move the main window about
// for seconds.
TDesktopTest::TDesktopTest() {
    std::vector<std::string> config = ConfigLines();
    config.at(2) = "Sound effect=No";
    WriteConfig(config);
}

void TDesktopTest::SetUp() {
    TChatWindowTest::SetUp();
    // The skip returns from SetUp, so without a display neither the error sink nor the window
    // manager is touched and the test body does not run.
    if (!Desktop().Started()) GTEST_SKIP() << "no X display for these tests: " << Desktop().Failure();
    SetErrorSink(nullptr);  // the real error box
    ASSERT_TRUE(Desktop().Use(WindowManager()));
}

void TDesktopTest::RunChat(const std::function<void(TForm1&)>& checks) {
    RunWithChecks([this] { kolvar::RunChatProgram(sound_, *systemRandom_, clock_); },
                  [&] {
                      // The window exists only once the program runs, so it is looked up here,
                      // inside the event loop, and not before RunWithChecks.
                      TForm1* form = TopLevel<TForm1>();
                      ASSERT_NE(form, nullptr) << "kolvar has no main window";
                      ASSERT_TRUE(WaitUntilShown(*form));
                      checks(*form);
                  });
}

void TDesktopTest::RunConfig(const std::function<void(config::TForm1&)>& checks) {
    RunWithChecks([] { config::RunConfigProgram(); },
                  [&] {
                      config::TForm1* form = TopLevel<config::TForm1>();
                      ASSERT_NE(form, nullptr) << "kolvarset has no window";
                      ASSERT_TRUE(WaitUntilShown(*form));
                      checks(*form);
                  });
}

void TDesktopTest::RunWithChecks(const std::function<void()>& program, const std::function<void()>& checks) {
    // Queued now, run when the program's event loop starts. The references stay valid because
    // program() blocks until the exit below. A failed ASSERT leaves only the checks, so the boxes
    // are still closed and the loop still ends.
    QTimer::singleShot(0, qApp, [&] {
        checks();
        if (const QMessageBox* box = ShownErrorBox(); box && !errorBoxExpected_)
            ADD_FAILURE() << "an error box nobody expected: " << box->text().toStdString();
        CloseErrorBoxes();
        // Not quit(): that asks every window to close, and an auxiliary window refuses.
        QCoreApplication::exit(0);
    });
    program();
}

::testing::AssertionResult TDesktopTest::WaitUntilShown(const QWidget& window) {
    // Until Qt has heard of the frame too, the window's outer size reads wrong.
    QRect frame;
    // `frame` lives outside the lambda so that a failure can tell the last place seen.
    if (WaitFor([&] {
            const TXWindow x = XWindowOf(window);
            frame = XGeometry(TopLevelOf(x));
            return IsViewable(x) && frame == window.frameGeometry();
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << Title(window) << "\" never showed as Qt has it, but at "
                                         << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                         << frame.height();
}

::testing::AssertionResult TDesktopTest::StandsAbove(const QWidget& upper, const QWidget& lower) {
    if (WaitFor([&] { return IsAbove(XWindowOf(upper), XWindowOf(lower)); })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << Title(upper) << "\" stands below \"" << Title(lower) << "\"";
}

QPoint TDesktopTest::ScreenPoint(const QWidget& control) {
    const QWidget& window = *control.window();
    // The server's window origin plus the control's offset in it: a window at 100,80 with the
    // control's centre at 30,12 gives 130,92.
    return XGeometry(XWindowOf(window)).topLeft() + control.mapTo(&window, control.rect().center());
}

void TDesktopTest::ExpectErrorBoxAbove(const QWidget& window) {
    // Read by RunWithChecks after the checks. It is not reset, as every test gets a new fixture.
    errorBoxExpected_ = true;
    QMessageBox* box = nullptr;
    // The box is looked up anew on each try, and a failed wait returns before the pointer is used.
    ASSERT_TRUE(WaitFor([&] {
        box = ShownErrorBox();
        return box && IsViewable(XWindowOf(*box));
    })) << "no error box showed";
    EXPECT_TRUE(StandsAbove(*box, window)) << box->text().toStdString();
    Screenshot("error-box");
}

void TDesktopTest::Screenshot(const char* moment) {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name() + "-" + moment;
    // Parameterised tests have a slash in their names, which would read as a folder:
    // ".../UnderOpenbox-error-box" becomes "..._UnderOpenbox-error-box".
    for (char& character : name)
        if (character == '/') character = '_';
    SaveScreenshot(name);
}

void PrintTo(TWindowManager manager, std::ostream* out) {
    *out << (manager == TWindowManager::Openbox ? "UnderOpenbox" : "WithoutWindowManager");
}

// PrintToString goes through PrintTo above, so its texts must stay valid in test names: letters,
// digits and underscores.
std::string DesktopName(const ::testing::TestParamInfo<TWindowManager>& info) {
    return ::testing::PrintToString(info.param);
}

}  // namespace kolvar::testing
