#pragma once
// A helper program the tests start and always stop: at destruction, and
// also when the test program dies, crash included, since the child gets
// SIGTERM with its parent. Its standard error is kept for the messages of a
// failed start; its standard output is dropped.
#include <sys/types.h>
#include <optional>
#include <string>
#include <vector>

namespace kolvar::testing {

class TChildProcess {
public:
    // Starts `command` (its program found on PATH). `inheritedFd`, when
    // given, stays open in the child under the same number. Throws
    // std::runtime_error when the program is not on PATH.
    explicit TChildProcess(const std::vector<std::string>& command, std::optional<int> inheritedFd = std::nullopt);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    // What it wrote to standard error so far.
    std::string ErrorOutput() const;

private:
    bool Running();
    void Stop();

    pid_t pid_ = -1;
    bool exited_ = false;
    int errorOutput_ = -1;
};

}  // namespace kolvar::testing
