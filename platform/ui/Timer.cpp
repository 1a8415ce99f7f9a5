#include "platform/ui/Timer.h"

#include <algorithm>

#include "platform/ui/ErrorGuard.h"

namespace kolvar {
namespace {

// The shortest time between two ticks. The desktop platform the program was
// designed for delivered timer ticks at its clock tick of 15.6 ms, whatever
// shorter interval was asked; a true 1 ms tick would keep the idle program
// waking a thousand times a second for polls nobody can tell from these.
constexpr int kShortestTick = 16;

int TickPeriod(int interval) { return std::max(interval, kShortestTick); }

}  // namespace

TTimer::TTimer(QObject* parent) : QObject(parent), ticks_(this) {
    ticks_.setTimerType(Qt::PreciseTimer);  // no coarse 5 % slack on the short ticks
    ticks_.setInterval(TickPeriod(interval_));
    connect(&ticks_, &QTimer::timeout, this, &TTimer::Fire);
    // The guard names the source at every tick: converted once, not per tick.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) { name_ = name.toStdString(); });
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
    RunGuardedTick(name_, handler_);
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
