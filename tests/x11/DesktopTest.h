#pragma once
// kolvar and kolvarset started as their main functions start them, on the
// test display, under openbox or with no window manager at all. The checks
// run inside the program's event loop, which ends after them; failures show
// in the real error box.
#include <gtest/gtest.h>

#include <QPoint>
#include <functional>
#include <iosfwd>
#include <memory>

#include "platform/Random.h"
#include "tests/chat/ChatWindowTest.h"
#include "tests/x11/TestDesktop.h"

class QMessageBox;
class QWidget;

namespace kolvar::config {
class TForm1;
}

namespace kolvar::testing {

class TDesktopTest : public TChatWindowTest {
protected:
    TDesktopTest();
    void SetUp() override;

    virtual TWindowManager WindowManager() const = 0;

    // Runs the program until `checks` have run on its main window, shown.
    void RunChat(const std::function<void(TForm1&)>& checks);
    void RunConfig(const std::function<void(config::TForm1&)>& checks);

    // The window is on the screen, its frame where Qt has it.
    static ::testing::AssertionResult WaitUntilShown(const QWidget& window);
    // `upper` stands above `lower`, each with its frame, within a few seconds.
    static ::testing::AssertionResult StandsAbove(const QWidget& upper, const QWidget& lower);
    // The middle of a control, in screen coordinates as the X server has its window.
    static QPoint ScreenPoint(const QWidget& control);
    // An error box shows, above `window`. A box a test does not expect fails it.
    void ExpectErrorBoxAbove(const QWidget& window);
    // The screen now, named after the test and `moment`, where screenshots are asked for.
    static void Screenshot(const char* moment);

private:
    // The timers run as in production, and so do their draws.
    std::unique_ptr<TRandom> systemRandom_ = MakeSystemRandom();
    bool errorBoxExpected_ = false;

    void RunWithChecks(const std::function<void()>& program, const std::function<void()>& checks);
};

// A test that runs under openbox and again with no window manager.
class TOnEachDesktop : public TDesktopTest, public ::testing::WithParamInterface<TWindowManager> {
protected:
    TWindowManager WindowManager() const override { return GetParam(); }
};

void PrintTo(TWindowManager manager, std::ostream* out);
std::string DesktopName(const ::testing::TestParamInfo<TWindowManager>& info);
inline const auto kEachWindowManager = ::testing::Values(TWindowManager::Openbox, TWindowManager::None);

// A table row's `name` names its test.
template <class TCase>
std::string CaseName(const ::testing::TestParamInfo<TCase>& info) {
    return info.param.name;
}

}  // namespace kolvar::testing
