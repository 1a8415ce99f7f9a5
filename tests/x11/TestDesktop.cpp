#include "tests/x11/TestDesktop.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <QCoreApplication>
#include <stdexcept>

#include "tests/x11/ChildProcess.h"
#include "tests/x11/WaitFor.h"
#include "tests/x11/XServer.h"

namespace kolvar::testing {
namespace {

constexpr int kServerStartMilliseconds = 10000;
// The root property openbox's start-up command sets.
constexpr const char* kRunningMark = "_KOLVAR_TESTS_WINDOW_MANAGER_RUNNING";

TTestDesktop* desktop = nullptr;

// Everything the pipe gives until it ends or stays silent too long.
std::string ReadUntilClosed(int fd) {
    std::string text;
    pollfd ready{fd, POLLIN, 0};
    char chunk[64];
    while (::poll(&ready, 1, kServerStartMilliseconds) > 0) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
        if (text.find('\n') != std::string::npos) break;
    }
    return text;
}

}  // namespace

TTestDesktop::TTestDesktop() {
    int displayPipe[2];
    if (::pipe2(displayPipe, O_CLOEXEC) != 0) {
        failure_ = "no pipe for the display number";
        return;
    }
    // -displayfd: the server takes the first free display and writes its
    // number once it accepts connections.
    try {
        auto server = std::make_unique<TChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-nolisten", "tcp",
                                     "-screen", "0", "1024x768x24"},
            displayPipe[1]);
        ::close(displayPipe[1]);
        const std::string number = ReadUntilClosed(displayPipe[0]);
        if (number.empty() || number.back() != '\n') {
            failure_ = "Xvfb did not open a display: " + server->ErrorOutput();
        } else {
            displayName_ = ":" + number.substr(0, number.size() - 1);
            server_ = std::move(server);
        }
    } catch (const std::runtime_error& error) {
        ::close(displayPipe[1]);
        failure_ = error.what();
    }
    ::close(displayPipe[0]);
}

TTestDesktop::~TTestDesktop() = default;

bool TTestDesktop::Use(TWindowManager manager) {
    const bool wanted = manager == TWindowManager::Openbox;
    if (wanted == (windowManager_ != nullptr)) return true;
    if (!wanted) {
        StopWindowManager();
        return true;
    }
    bareRootProperties_ = RootPropertyNames();
    // Openbox runs its start-up command once it answers every request; a
    // window mapped before can stay unmanaged.
    windowManager_ = std::make_unique<TChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable", "--startup",
                                 std::string("xprop -root -f ") + kRunningMark + " 32c -set " + kRunningMark + " 1"});
    if (WaitFor([] { return RootPropertyNames().contains(kRunningMark); })) {
        QCoreApplication::processEvents();  // Qt reads the new root properties on its own connection
        return true;
    }
    ADD_FAILURE() << "openbox did not start: " << windowManager_->ErrorOutput();
    StopWindowManager();
    return false;
}

// A window manager leaves most of its root properties behind while clients
// stay connected; a display that never had one has none of them.
void TTestDesktop::StopWindowManager() {
    windowManager_.reset();
    QStringList leftovers = RootPropertyNames();
    leftovers.removeIf([&](const QString& name) { return bareRootProperties_.contains(name); });
    RemoveRootProperties(leftovers);
    QCoreApplication::processEvents();
}

TTestDesktop& Desktop() { return *desktop; }

void SetDesktop(TTestDesktop* newDesktop) { desktop = newDesktop; }

}  // namespace kolvar::testing
