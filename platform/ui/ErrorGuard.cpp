/*
 * Runs each handler through Run, which catches a std::exception from the outermost handler at an
 * event-loop level and passes it to Report. Report chooses between the sink and standard error
 * from the shared TGuardState: whether a message is on screen, and what the source has reported
 * since it last succeeded. A success erases the source's entry, so its next failure counts as new.
 * ShowStartError uses the same sink but keeps no record there.
 */
#include "platform/ui/ErrorGuard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <cstdint>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "platform/Cp1251.h"
#include "platform/ui/MessageBoxSink.h"

namespace kolvar {
namespace {

enum class TRunKind { Command, Tick };

// What a source that has failed since its last success has reported.
struct TFailingSource {
    bool shown = false;
    std::optional<std::string> lastLogged;  // cp1251, the last message written to standard error
};

struct TGuardState {
    std::shared_ptr<TErrorSink> sink;
    std::map<std::string, TFailingSource, std::less<>> failing;
    bool messageOnScreen = false;
    // Event-loop level of the outermost guarded run in progress, -1 for none.
    int activeLoopLevel = -1;
    // Tells a replaced sink's late "closed" from the current one's.
    std::uint64_t sinkGeneration = 0;
};

TGuardState& State() {
    static TGuardState state;
    return state;
}

TErrorSink& Sink() {
    TGuardState& state = State();
    if (!state.sink) state.sink = std::make_shared<TMessageBoxSink>();
    return *state.sink;
}

void Log(std::string_view source, std::string_view message) {
    std::cerr << source << ": " << Cp1251ToUtf8(message) << std::endl;
}

void Report(TRunKind kind, std::string_view source, std::string_view message) {
    TGuardState& state = State();
    auto found = state.failing.find(source);
    if (found == state.failing.end()) found = state.failing.emplace(std::string(source), TFailingSource{}).first;
    TFailingSource& failing = found->second;
    // A tick goes to the log once its source has been shown; a command does so only while a
    // message is up. Three equal failures in a row here write one line.
    if (state.messageOnScreen || (kind == TRunKind::Tick && failing.shown)) {
        if (failing.lastLogged != message) {
            Log(source, message);
            failing.lastLogged = std::string(message);
        }
        return;
    }
    failing.shown = true;
    // Set before Show, as a sink may call closed at once; set afterwards, the flag would stay true
    // with nothing on screen.
    state.messageOnScreen = true;
    Sink().Show(message, [generation = state.sinkGeneration] {
        if (State().sinkGeneration == generation) State().messageOnScreen = false;
    });
}

class TOutermostRun {
public:
    explicit TOutermostRun(int loopLevel) : outer_(State().activeLoopLevel) { State().activeLoopLevel = loopLevel; }
    ~TOutermostRun() { State().activeLoopLevel = outer_; }
    TOutermostRun(const TOutermostRun&) = delete;
    TOutermostRun& operator=(const TOutermostRun&) = delete;

private:
    int outer_;
};

void Run(TRunKind kind, std::string_view source, const std::function<void()>& handler) {
    TGuardState& state = State();
    const int loopLevel = QThread::currentThread()->loopLevel();
    // A handler at level 1 that calls Click() meets level 1 again, so the inner handler runs bare
    // and its failure reaches the outer catch, under the outer source. If it opens a dialog with
    // exec(), handlers there run at level 2 and are caught on their own; afterwards TOutermostRun
    // restores 1.
    if (state.activeLoopLevel == loopLevel) {
        handler();
        return;
    }
    TOutermostRun run(loopLevel);
    try {
        handler();
        // The 1 ms polls succeed all the time: no lookup while nothing fails.
        if (!state.failing.empty()) {
            if (auto found = state.failing.find(source); found != state.failing.end()) state.failing.erase(found);
        }
    } catch (const std::exception& error) {
        Report(kind, source, error.what());
    }
}

}  // namespace

void RunGuarded(std::string_view source, const std::function<void()>& handler) {
    Run(TRunKind::Command, source, handler);
}

void RunGuardedTick(std::string_view source, const std::function<void()>& handler) {
    Run(TRunKind::Tick, source, handler);
}

void ShowStartError(std::string_view message) {
    Log(QCoreApplication::applicationName().toStdString(), message);
    QEventLoop untilClosed;
    // The sink may call back after the loop has gone (the application quit).
    auto closed = std::make_shared<bool>(false);
    Sink().Show(message, [closed, loop = QPointer<QEventLoop>(&untilClosed)] {
        *closed = true;
        if (loop) loop->quit();
    });
    // A sink that closed the message within Show has already called quit(), which does nothing
    // before exec(); waiting then would not end.
    if (!*closed) untilClosed.exec();
}

void SetErrorSink(std::shared_ptr<TErrorSink> sink) {
    TGuardState& state = State();
    state.sink = std::move(sink);
    state.failing.clear();
    state.messageOnScreen = false;
    ++state.sinkGeneration;
}

}  // namespace kolvar
