#include "platform/ui/Timer.h"

#include <algorithm>

#include "platform/ui/ErrorGuard.h"

namespace kolvar {
namespace {

// The shortest time between two ticks. The desktop platform the program was
// designed for never ticked faster than every 10 ms, whatever the interval
// asked; a true 1 ms tick would keep the idle program waking a thousand
// times a second for polls nobody can tell from ten-millisecond ones.
constexpr int kShortestTick = 10;

int TickPeriod(int interval) { return std::max(interval, kShortestTick); }

}  // namespace

TTimer::TTimer(QObject* parent) : QObject(parent), ticks_(this) {
    ticks_.setTimerType(Qt::PreciseTimer);  // no coarse 5 % slack on the short ticks
    ticks_.setInterval(TickPeriod(interval_));
    connect(&ticks_, &QTimer::timeout, this, &TTimer::Fire);
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    FollowState();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (interval_ > 0) ticks_.setInterval(TickPeriod(interval_));
    FollowState();
}

void TTimer::OnTimer(std::function<void()> handler) { handler_ = std::move(handler); }

void TTimer::StartTicking() {
    ticking_ = true;
    FollowState();
}

void TTimer::Fire() {
    if (running_ || !handler_) return;
    running_ = true;
    struct TDone {
        bool& running;
        ~TDone() { running = false; }
    } done{running_};
    RunGuardedTick(objectName().toStdString(), handler_);
}

void TTimer::FollowState() {
    const bool tick = enabled_ && ticking_ && interval_ > 0;
    if (tick && !ticks_.isActive()) ticks_.start();
    if (!tick && ticks_.isActive()) ticks_.stop();
}

void StartTimersOf(QObject& owner) {
    for (TTimer* timer : owner.findChildren<TTimer*>()) timer->StartTicking();
}

}  // namespace kolvar
