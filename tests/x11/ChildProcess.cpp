/*
 * Runs one helper process from fork to reaping. The constructor prepares program path, arguments
 * and error file before it forks; the destructor stops the child before closing the file. Parent
 * and child share that in-memory file, so its text can be read during the run and after it.
 */
#include "tests/x11/ChildProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace kolvar::testing {
namespace {

std::string OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // `<=` lets an empty last entry be tried as well, which means the current directory. With
    // "/a:/b" start goes 0, 3, 6 and the loop ends.
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    throw std::runtime_error(program + " is not on PATH");
}

}  // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& command, std::optional<int> inheritedFd) {
    const std::string program = OnPath(command.at(0));
    // Built before the fork because it allocates. The pointers reach into `command`, which
    // outlives the exec.
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    errorOutput_ = ::memfd_create("child-stderr", MFD_CLOEXEC);
    const pid_t parent = ::getpid();

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // Only async-signal-safe calls until exec: the parent may have threads.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A parent that died before prctl took effect sends no signal any more; the changed parent
        // id gives that away.
        if (::getppid() != parent) ::_exit(126);
        const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(errorOutput_, STDERR_FILENO);
        // Clears close-on-exec in the child's copy only; the parent's descriptor keeps its flag.
        if (inheritedFd) ::fcntl(*inheritedFd, F_SETFD, 0);
        ::execv(program.c_str(), arguments.data());
        ::_exit(127);
    }
}

TChildProcess::~TChildProcess() {
    Stop();
    ::close(errorOutput_);
}

bool TChildProcess::Running() {
    // waitpid gives 0 while the child runs and its pid once, on reaping it. exited_ remembers
    // that, since the pid may then be reused.
    if (!exited_ && ::waitpid(pid_, nullptr, WNOHANG) == pid_) exited_ = true;
    return !exited_;
}

std::string TChildProcess::ErrorOutput() const {
    // The child writes through the same file offset, so it may only be moved to the end; pread
    // leaves it alone.
    std::string text(static_cast<std::size_t>(::lseek(errorOutput_, 0, SEEK_END)), '\0');
    if (::pread(errorOutput_, text.data(), text.size(), 0) < 0) return {};
    return text;
}

// SIGTERM lets a server remove its lock and socket; one that hangs is killed.
void TChildProcess::Stop() {
    if (!Running()) return;
    ::kill(pid_, SIGTERM);
    using namespace std::chrono;
    for (const auto giveUp = steady_clock::now() + seconds(5); steady_clock::now() < giveUp;) {
        if (!Running()) return;
        std::this_thread::sleep_for(milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    exited_ = true;
}

}  // namespace kolvar::testing
