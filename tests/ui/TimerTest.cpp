/*
 * Checks a timer's ticking against the QTimer it keeps as a child. Nothing ticks until the timer
 * is started, and after that it takes both being enabled and a nonzero interval. The tests read
 * the child's state for exact questions, such as which period is set, and run the Qt event loop
 * where the handler itself must be seen to run. The fixture's timer is shared by the helper
 * methods and made afresh for each test.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "platform/Errors.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class Timer : public testing::TGuardedTest {
protected:
    QTimer& Ticks() { return *timer_.findChild<QTimer*>(); }

    // Waits until the tick phase has visibly moved on from a fresh start.
    void LetThePhaseMoveOn(int interval) {
        while (Ticks().remainingTime() > interval - kMoved) QThread::msleep(5);
    }

    // A kept phase and a fresh one are told apart by these milliseconds. With an interval of
    // 100000, at most 99800 remaining means the old phase still runs; more means it was restarted.
    static constexpr int kMoved = 200;
    TTimer timer_;
};

TEST_F(Timer, TicksOnlyOnceStartedAndWhileOn) {
    int ticks = 0;
    timer_.SetInterval(1);
    timer_.OnTimer([&] { ++ticks; });
    EXPECT_TRUE(timer_.Enabled());
    EXPECT_FALSE(Ticks().isActive());

    // At the 16 ms floor twenty ticks take about 320 ms. qWaitFor runs the event loop they need
    // and gives up after 5 seconds by default.
    timer_.StartTicking();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 20; }));

    timer_.SetEnabled(false);
    EXPECT_FALSE(Ticks().isActive());
    const int ticksWhenOff = ticks;
    // Longer than one 16 ms period, so a timer still running would show itself.
    QTest::qWait(20);
    EXPECT_EQ(ticks, ticksWhenOff);
}

TEST_F(Timer, SwitchingOnWhenOnOrGivingTheSameIntervalKeepsThePhase) {
    constexpr int interval = 100000;
    timer_.SetInterval(interval);
    timer_.StartTicking();
    LetThePhaseMoveOn(interval);

    timer_.SetEnabled(true);
    timer_.SetInterval(interval);
    EXPECT_LE(Ticks().remainingTime(), interval - kMoved);
    // An inactive QTimer reports -1 remaining, which would pass the comparison above, hence this
    // second check.
    EXPECT_TRUE(Ticks().isActive());
}

TEST_F(Timer, ANewIntervalOrSwitchingOffAndOnRestartsThePhase) {
    constexpr int interval = 100000;
    timer_.SetInterval(interval);
    timer_.StartTicking();

    LetThePhaseMoveOn(interval);
    timer_.SetInterval(interval + 1);
    EXPECT_GT(Ticks().remainingTime(), interval - kMoved);

    LetThePhaseMoveOn(interval);
    timer_.SetEnabled(false);
    timer_.SetEnabled(true);
    EXPECT_GT(Ticks().remainingTime(), interval - kMoved);
}

// The idle program's load rests on this floor: its 1 ms polls tick at most
// every 16 ms, while the interval it asked for is what it reads back.
TEST_F(Timer, TicksAtMostEvery16Milliseconds) {
    const struct {
        int asked;
        int period;
    } cases[] = {{1, 16}, {15, 16}, {16, 16}, {17, 17}, {250, 250}};
    for (const auto& c : cases) {
        timer_.SetInterval(c.asked);
        EXPECT_EQ(timer_.Interval(), c.asked);
        EXPECT_EQ(Ticks().interval(), c.period) << c.asked << " ms asked";
    }
}

TEST_F(Timer, AnIntervalOfZeroNeverTicks) {
    // Started first, so that zero has to stop the timer and 5 has to set it going without a second
    // start.
    timer_.StartTicking();
    timer_.SetInterval(0);
    EXPECT_FALSE(Ticks().isActive());
    timer_.SetInterval(5);
    EXPECT_TRUE(Ticks().isActive());
}

TEST_F(Timer, StartTimersOfStartsEveryTimerOfAWindow) {
    QObject window;
    auto* on = new TTimer(&window);
    auto* off = new TTimer(&window);
    off->SetEnabled(false);
    StartTimersOf(window);
    EXPECT_TRUE(on->findChild<QTimer*>()->isActive());
    EXPECT_FALSE(off->findChild<QTimer*>()->isActive());
    // StartTimersOf counts for the disabled timer too: switching it on is now enough to make it
    // tick.
    off->SetEnabled(true);
    EXPECT_TRUE(off->findChild<QTimer*>()->isActive());
}

TEST_F(Timer, AHandlerIsNeverReentered) {
    int entries = 0;
    int depth = 0;
    int deepest = 0;
    timer_.SetInterval(1);
    timer_.OnTimer([&] {
        ++entries;
        deepest = std::max(deepest, ++depth);
        if (entries == 1) {
            // Qt holds back a timer's tick while its own tick is delivered, but
            // not once the timer has been switched off and on again: its ticks
            // then keep coming under a nested event loop...
            timer_.SetEnabled(false);
            timer_.SetEnabled(true);
            // The second slot counts timeouts whether or not the handler runs. Five of them pass
            // while the first call is still open; a handler let in by one would raise the depth to
            // 2.
            QEventLoop nested;
            int ticksSeen = 0;
            QObject::connect(&Ticks(), &QTimer::timeout, &nested, [&] {
                if (++ticksSeen == 5) nested.quit();
            });
            nested.exec();
            // ...and so does a direct call.
            timer_.Fire();
        }
        --depth;
    });
    timer_.StartTicking();
    // A second entry shows that the handler is let in again once the first call has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return entries >= 2; }));
    EXPECT_EQ(deepest, 1);
}

TEST_F(Timer, AFailingOneMillisecondTimerShowsOneMessageAndStaysOn) {
    int runs = 0;
    timer_.setObjectName("T6");
    timer_.SetInterval(1);
    timer_.OnTimer([&] {
        ++runs;
        throw EFileOpenError("D:\\Txt.Dat");
    });
    timer_.StartTicking();
    // No tick is missed by capturing only now: ticks need the event loop, which first runs in the
    // wait below.
    CaptureStderr();
    const bool ranOften = QTest::qWaitFor([&] { return runs >= 50; });
    const std::string logged = GetCapturedStderr();
    EXPECT_TRUE(ranOften);
    // Fifty throws leave exactly one message shown, and the runs go on after each.
    EXPECT_EQ(errors_->Shown(), std::vector<std::string>{"Cannot open file \"D:\\Txt.Dat\""});
    EXPECT_NE(logged.find("T6: Cannot open file \"D:\\Txt.Dat\"\n"), std::string::npos);
    EXPECT_TRUE(timer_.Enabled());
}

TEST_F(Timer, FireRunsTheHandlerWithoutTicking) {
    int runs = 0;
    timer_.SetEnabled(false);
    timer_.OnTimer([&] { ++runs; });
    timer_.Fire();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kolvar
