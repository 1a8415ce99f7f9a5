#pragma once
// The window timer: a handler called at every tick while the timer is on.
// Switching it on while on, or giving it the interval it has, does not
// restart its tick phase (QTimer restarts in both cases).
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

namespace kolvar {

class TTimer : public QObject {
    Q_OBJECT

public:
    // On, 1000 ms, like the platform's timer; it ticks only after StartTicking().
    explicit TTimer(QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    // An interval of 0 or below never ticks; ticks come at most every 16 ms.
    void SetInterval(int milliseconds);
    void OnTimer(std::function<void()> handler);

    // Lets the timer tick from now on while it is on. Until then Enabled is
    // only recorded, so a window can be built and driven by tests without
    // ticks of its own.
    void StartTicking();

    // Runs the handler as a tick does: inside the error guard's tick rule
    // (RunGuardedTick), and never while the handler is already running (a tick
    // under a nested event loop of its own handler is dropped).
    void Fire();

    // Free for the owner's use, as the platform's timers had it; 0 at start.
    int Tag = 0;

private:
    void FollowState();

    QTimer ticks_;
    std::function<void()> handler_;
    std::string name_;  // objectName(), for the error guard
    int interval_ = 1000;
    bool enabled_ = true;
    bool ticking_ = false;
    bool running_ = false;
};

// StartTicking() for every timer that `owner` holds.
void StartTimersOf(QObject& owner);

}  // namespace kolvar
