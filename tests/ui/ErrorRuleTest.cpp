// Which failures the error box shows, for each kind of source: a command the
// user gives shows its box every time, a timer tick once until it succeeds;
// while a box is on screen the rest goes to standard error, each message of a
// source once.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <ostream>

#include "platform/Errors.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// A window whose every source runs `action_`: the default button Speak
// (clicked or Enter), the menu item N2, the short cut item N3 and the timer T3.
class ErrorRule : public testing::TGuardedTest {
public:
    TTimer& Timer() { return *timer_; }
    TPushButton& Speak() { return *speak_; }
    TMenuItem& MenuItem() { return *menuItem_; }
    QWidget& Focus() { return *window_.focusWidget(); }

protected:
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        auto* input = new QLineEdit(&window_);
        speak_ = new TPushButton(&window_);
        speak_->setObjectName("Speak");
        InstallDefaultButton(window_, *speak_);
        QMenu* menu = window_.menuBar()->addMenu("File");
        menuItem_ = new TMenuItem(menu);
        menuItem_->setObjectName("N2");
        menu->addAction(menuItem_);
        shortCutItem_ = new TMenuItem(&window_);
        shortCutItem_->setObjectName("N3");
        shortCutItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        window_.addAction(shortCutItem_);
        timer_ = new TTimer(&window_);
        timer_->setObjectName("T3");
        const auto run = [this] { action_(); };
        speak_->OnClick(run);
        menuItem_->OnClick(run);
        shortCutItem_->OnClick(run);
        timer_->OnTimer(run);
        window_.setCentralWidget(input);
        ASSERT_TRUE(testing::ShowActive(window_));
        input->setFocus();
    }

    void Fails(const char* file) {
        action_ = [file] { throw EFileOpenError(file); };
    }
    void Succeeds() {
        action_ = [] {};
    }

    QMainWindow window_;
    TPushButton* speak_ = nullptr;
    TMenuItem* menuItem_ = nullptr;
    TMenuItem* shortCutItem_ = nullptr;
    TTimer* timer_ = nullptr;
    std::function<void()> action_;
};

struct TSourceCase {
    const char* kind;
    const char* name;  // as standard error shows it
    std::function<void(ErrorRule&)> fire;
    bool showsASecondFailure;
};

void PrintTo(const TSourceCase& c, std::ostream* out) { *out << c.kind; }

class ErrorRuleBySource : public ErrorRule, public ::testing::WithParamInterface<TSourceCase> {
protected:
    void Fire() { GetParam().fire(*this); }
    std::string Logged(const char* file) const {
        return std::string(GetParam().name) + ": Cannot open file \"" + file + "\"\n";
    }
};

const TSourceCase kSources[] = {
    {"TimerTick", "T3", [](ErrorRule& test) { test.Timer().Fire(); }, false},
    {"Click", "Speak", [](ErrorRule& test) { QTest::mouseClick(&test.Speak(), Qt::LeftButton); }, true},
    {"Enter", "Speak", [](ErrorRule& test) { QTest::keyClick(&test.Focus(), Qt::Key_Return); }, true},
    {"MenuCommand", "N2", [](ErrorRule& test) { test.MenuItem().trigger(); }, true},
    {"ShortCut", "N3", [](ErrorRule& test) { QTest::keyClick(&test.Focus(), Qt::Key_Z, Qt::ControlModifier); }, true},
};

TEST_P(ErrorRuleBySource, ASecondFailureIsShownAgainOnlyForACommand) {
    Fails("Base\\W2.Dat");
    Fire();
    EXPECT_EQ(errors_->Shown().size(), 1u);
    errors_->CloseMessage();

    CaptureStderr();
    Fire();
    const std::string logged = GetCapturedStderr();
    if (GetParam().showsASecondFailure) {
        EXPECT_EQ(errors_->Shown().size(), 2u);
        EXPECT_EQ(logged, "");
    } else {
        EXPECT_EQ(errors_->Shown().size(), 1u);
        EXPECT_EQ(logged, Logged("Base\\W2.Dat"));
    }
}

TEST_P(ErrorRuleBySource, AFailureWhileABoxIsShownGoesToStandardErrorOncePerMessage) {
    RunGuarded("N38", [] { throw EFileOpenError("Base\\Log.dat"); });
    CaptureStderr();
    Fails("Base\\W2.Dat");
    for (int i = 0; i < 3; ++i) Fire();
    Fails("Base\\W1.Dat");  // a new message is written
    Fire();
    Fire();
    Succeeds();  // and after a success the old one again
    Fire();
    Fails("Base\\W1.Dat");
    Fire();
    EXPECT_EQ(GetCapturedStderr(), Logged("Base\\W2.Dat") + Logged("Base\\W1.Dat") + Logged("Base\\W1.Dat"));
    EXPECT_EQ(errors_->Shown().size(), 1u);
}

TEST_P(ErrorRuleBySource, AFailureAfterASuccessIsShown) {
    Fails("Base\\W2.Dat");
    Fire();
    errors_->CloseMessage();
    Succeeds();
    Fire();
    Fails("Base\\W2.Dat");
    Fire();
    EXPECT_EQ(errors_->Shown().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Sources, ErrorRuleBySource, ::testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace kolvar
