/*
 * Checks how failures of guarded handlers are reported. RunGuarded and RunGuardedTick run a
 * handler under a source name, catch what it throws and either show the message through the
 * current sink or write "source: message" to standard error. The choice rests on state kept
 * between calls: whether a box is still open, and what has been reported for that source. Closing
 * the box, a success of the source or a new sink changes that state, so the order of calls within
 * a test matters.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <stdexcept>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageBoxSink.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
using Strings = std::vector<std::string>;

class ErrorGuard : public testing::TGuardedTest {};

// EFileOpenError builds its message from the file name: Cannot open file "Base\W1.Dat".
const std::function<void()> kFailsToOpenW1 = [] { throw EFileOpenError("Base\\W1.Dat"); };
const std::function<void()> kSucceeds = [] {};

TEST_F(ErrorGuard, AFailureEndsTheHandlerAndIsShown) {
    bool reachedTheEnd = false;
    // The throw leaves the lambda at once, while RunGuarded itself returns normally, so the checks
    // below are reached.
    RunGuarded("T3", [&] {
        throw EListIndexError(3);
        reachedTheEnd = true;
    });
    EXPECT_FALSE(reachedTheEnd);
    EXPECT_EQ(errors_->Shown(), Strings{"List index out of bounds (3)"});
}

TEST_F(ErrorGuard, AnyStandardExceptionIsCaughtAsALastResort) {
    // std::logic_error is none of the platform's own error types; its what() is shown unchanged.
    RunGuarded("Speak", [] { throw std::logic_error("broken"); });
    EXPECT_EQ(errors_->Shown(), Strings{"broken"});
}

TEST_F(ErrorGuard, ASuccessShowsNothing) {
    RunGuarded("Speak", kSucceeds);
    EXPECT_TRUE(errors_->Shown().empty());
}

TEST_F(ErrorGuard, OneMessageAtATimeTheRestGoesToStandardError) {
    // Its box stays open, since nothing closes it, so the failure of T12 goes to standard error
    // with its source in front.
    RunGuardedTick("T3", kFailsToOpenW1);
    CaptureStderr();
    RunGuardedTick("T12", [] { throw EFileOpenError("Base\\Log.dat"); });
    EXPECT_EQ(GetCapturedStderr(), "T12: Cannot open file \"Base\\Log.dat\"\n");
    EXPECT_EQ(errors_->Shown().size(), 1u);

    // Not shown before, so its next failure after the box has gone is shown.
    errors_->CloseMessage();
    RunGuardedTick("T12", [] { throw EFileOpenError("Base\\Log.dat"); });
    EXPECT_EQ(errors_->Shown().size(), 2u);
}

TEST_F(ErrorGuard, ASourceShownFailingIsNotShownAgainUntilItSucceeds) {
    RunGuardedTick("T3", kFailsToOpenW1);
    // Closing the box frees the screen but does not make T3 new again: its next failure is just
    // written, until a success of T3 clears the record.
    errors_->CloseMessage();

    CaptureStderr();
    RunGuardedTick("T3", kFailsToOpenW1);
    EXPECT_EQ(GetCapturedStderr(), "T3: Cannot open file \"Base\\W1.Dat\"\n");
    EXPECT_EQ(errors_->Shown().size(), 1u);

    RunGuardedTick("T3", kSucceeds);
    RunGuardedTick("T3", kFailsToOpenW1);
    EXPECT_EQ(errors_->Shown().size(), 2u);
}

TEST_F(ErrorGuard, ASuccessOfAnotherSourceClearsNothing) {
    RunGuardedTick("T3", kFailsToOpenW1);
    errors_->CloseMessage();
    RunGuardedTick("T12", kSucceeds);
    CaptureStderr();
    RunGuardedTick("T3", kFailsToOpenW1);
    // Called to end the capture; the text itself does not matter here. GoogleTest allows one
    // capture of standard error at a time.
    GetCapturedStderr();
    EXPECT_EQ(errors_->Shown().size(), 1u);
}

TEST_F(ErrorGuard, ATickFailingAThousandTimesShowsOneMessageAndWritesOneLine) {
    // The box stays open through the loop: the first tick shows it, the second writes the line,
    // and the other 998 repeat the same message and write nothing.
    CaptureStderr();
    for (int tick = 0; tick < 1000; ++tick) RunGuardedTick("T6", kFailsToOpenW1);
    const std::string logged = GetCapturedStderr();
    EXPECT_EQ(errors_->Shown().size(), 1u);
    EXPECT_EQ(logged, "T6: Cannot open file \"Base\\W1.Dat\"\n");
}

TEST_F(ErrorGuard, StandardErrorGetsTheMessageInUtf8) {
    // Exceptions carry their text in CP1251; the guard converts it when it writes to standard
    // error.
    const std::string message = Utf8ToCp1251("Файл не найден");
    // Takes the one place on screen, so that the message of N38 has to go to standard error.
    RunGuarded("T3", kFailsToOpenW1);
    CaptureStderr();
    RunGuarded("N38", [&] { throw EPlatformError(message); });
    EXPECT_EQ(GetCapturedStderr(), "N38: Файл не найден\n");
    EXPECT_EQ(errors_->Shown(), Strings{"Cannot open file \"Base\\W1.Dat\""}) << "the first box is still on screen";
}

TEST_F(ErrorGuard, AFailureInANestedGuardedRunEndsTheOuterHandlerToo) {
    bool outerWentOn = false;
    // An inner guard called directly from an outer handler does not swallow the failure: it
    // travels on to the outer guard, and one message is shown for both.
    RunGuarded("Talk", [&] {
        RunGuarded("Speak", kFailsToOpenW1);  // Speak.Click from TalkClick
        outerWentOn = true;
    });
    EXPECT_FALSE(outerWentOn);
    EXPECT_EQ(errors_->Shown(), Strings{"Cannot open file \"Base\\W1.Dat\""});
    // It was the outer handler that failed.
    CaptureStderr();
    // The first box is still open, so this failure can only be written.
    RunGuarded("Talk", kFailsToOpenW1);
    EXPECT_FALSE(GetCapturedStderr().empty());
}

TEST_F(ErrorGuard, AHandlerTickingUnderANestedEventLoopIsGuardedOnItsOwn) {
    // A colour dialog's exec() inside a handler: timers tick beneath it.
    bool outerWentOn = false;
    RunGuarded("N6", [&] {
        QEventLoop dialog;
        // Runs once dialog.exec() processes events, with N6 still on the stack. Unlike a direct
        // nested call, the failure ends in the guard of T3: RunGuarded returns, so dialog.quit()
        // is reached and exec() can end.
        QTimer::singleShot(0, [&] {
            RunGuarded("T3", kFailsToOpenW1);
            dialog.quit();
        });
        dialog.exec();
        outerWentOn = true;
    });
    EXPECT_TRUE(outerWentOn);
    EXPECT_EQ(errors_->Shown().size(), 1u);
}

TEST_F(ErrorGuard, AStartErrorIsShownAndWrittenAndWaitsUntilTheBoxIsClosed) {
    // Stays without a value if the timer never ran, which differs from a run that found nothing
    // shown.
    std::optional<Strings> shownWhileWaiting;
    // Set up beforehand because ShowStartError blocks. Its wait runs this timer, and CloseMessage
    // lets it return.
    QTimer::singleShot(0, [&] {
        shownWhileWaiting = errors_->Shown();
        errors_->CloseMessage();
    });
    CaptureStderr();
    ShowStartError(Utf8ToCp1251("Файл не найден"));
    // Checks just the end of the line; what stands before the colon is left open.
    EXPECT_TRUE(GetCapturedStderr().ends_with(": Файл не найден\n"));
    EXPECT_EQ(shownWhileWaiting, Strings{Utf8ToCp1251("Файл не найден")});
}

// The user reads each message box that opens and presses OK.
class TMessageBoxReader : public QObject {
public:
    // A filter on the application object sees the events of the widgets before they do, so the box
    // need not be known in advance.
    TMessageBoxReader() { qApp->installEventFilter(this); }

    const QStringList& Read() const { return read_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            read_ << box->text();
            // Queued, so that the click comes after the box has finished handling its show event
            // rather than in the middle of it.
            QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click, Qt::QueuedConnection);
        }
        // Lets the event go on to its receiver; true would keep the box from handling its own show
        // event.
        return false;
    }

private:
    QStringList read_;
};

// The message box opens only once an event loop runs: the start error's own
// wait must be that loop.
TEST_F(ErrorGuard, AStartErrorOpensTheMessageBoxAndWaitsUntilItIsClosed) {
    SetErrorSink(std::make_shared<TMessageBoxSink>());
    // Must exist before ShowStartError, which does not return until someone closes the box.
    const TMessageBoxReader user;
    CaptureStderr();
    ShowStartError(Utf8ToCp1251("Файл не найден"));
    GetCapturedStderr();
    EXPECT_EQ(user.Read(), QStringList{QString::fromUtf8("Файл не найден")});
}

TEST_F(ErrorGuard, ReplacingTheSinkForgetsEarlierFailures) {
    RunGuarded("T3", kFailsToOpenW1);
    EXPECT_EQ(errors_->Shown().size(), 1u);
    auto fresh = std::make_shared<testing::TRecordingErrorSink>();
    SetErrorSink(fresh);
    // The old sink's box is still open and T3 has already failed there, yet the new sink shows the
    // message: both records went with the old sink.
    RunGuarded("T3", kFailsToOpenW1);
    EXPECT_EQ(fresh->Shown().size(), 1u);
    // The old sink's box closing late does not free the new one's place.
    errors_->CloseMessage();
    CaptureStderr();
    RunGuarded("T12", kFailsToOpenW1);
    EXPECT_FALSE(GetCapturedStderr().empty());
    SetErrorSink(errors_);
}

}  // namespace
}  // namespace kolvar
