#include "platform/ui/ErrorGuard.h"

#include <QThread>
#include <cstdint>
#include <exception>
#include <iostream>
#include <set>
#include <string>

#include "platform/Cp1251.h"
#include "platform/ui/MessageBoxSink.h"

namespace kolvar {
namespace {

struct TGuardState {
    std::shared_ptr<TErrorSink> sink;
    // Sources shown failing that have not succeeded since.
    std::set<std::string, std::less<>> shownFailing;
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

void Report(std::string_view source, std::string_view message) {
    TGuardState& state = State();
    if (state.messageOnScreen || state.shownFailing.contains(source)) {
        std::cerr << source << ": " << Cp1251ToUtf8(message) << std::endl;
        return;
    }
    if (!state.sink) state.sink = std::make_shared<TMessageBoxSink>();
    state.shownFailing.emplace(source);
    state.messageOnScreen = true;
    state.sink->Show(message, [generation = state.sinkGeneration] {
        if (State().sinkGeneration == generation) State().messageOnScreen = false;
    });
}

class TOutermostRun {
public:
    explicit TOutermostRun(int loopLevel) : outer_(State().activeLoopLevel) {
        State().activeLoopLevel = loopLevel;
    }
    ~TOutermostRun() { State().activeLoopLevel = outer_; }
    TOutermostRun(const TOutermostRun&) = delete;
    TOutermostRun& operator=(const TOutermostRun&) = delete;

private:
    int outer_;
};

}  // namespace

void RunGuarded(std::string_view source, const std::function<void()>& handler) {
    TGuardState& state = State();
    const int loopLevel = QThread::currentThread()->loopLevel();
    if (state.activeLoopLevel == loopLevel) {
        handler();
        return;
    }
    TOutermostRun run(loopLevel);
    try {
        handler();
        if (!state.shownFailing.empty()) {
            if (auto found = state.shownFailing.find(source); found != state.shownFailing.end())
                state.shownFailing.erase(found);
        }
    } catch (const std::exception& error) {
        Report(source, error.what());
    }
}

void SetErrorSink(std::shared_ptr<TErrorSink> sink) {
    TGuardState& state = State();
    state.sink = std::move(sink);
    state.shownFailing.clear();
    state.messageOnScreen = false;
    ++state.sinkGeneration;
}

}  // namespace kolvar
