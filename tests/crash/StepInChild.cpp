/*
 * Forks so that one answer step runs in a child, which writes its outcome as a number on the first
 * line of a result file and the text after it. The parent waits for the child and then reads that
 * file back. What the step changes in the engine's memory is lost with the child, so the caller's
 * engine stays as it was. Any end other than an exit with code 0 comes back as Crashed with no
 * text.
 */
#include "tests/crash/StepInChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/Errors.h"

namespace kolvar::testing {
namespace {

// Outside Base, in the current (temporary) folder.
constexpr const char* kResultFile = "step-result";

TStepResult Answer(TDialogueEngine& engine) {
    try {
        engine.AnswerPhrase();
        return {TStepOutcome::Completed, engine.State().CpuPhrase};
    } catch (const EFileOpenError& error) {
        return {TStepOutcome::FileOpenError, error.what()};
    } catch (const EListIndexError& error) {
        return {TStepOutcome::ListIndexError, error.what()};
    } catch (const EFileCreateError& error) {
        return {TStepOutcome::FileCreateError, error.what()};
    } catch (const std::exception& error) {
        return {TStepOutcome::OtherException, error.what()};
    }
}

[[noreturn]] void AnswerAndReport(TDialogueEngine& engine, rlim_t fileSizeLimit) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    // A write past the limit fails with EFBIG instead of ending the process.
    ::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = fileSizeLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const TStepResult result = Answer(engine);
    // The old soft limit must be back before the report is written, or a small limit would cut the
    // report too. rlim_max was left alone, so raising it again is permitted.
    limit.rlim_cur = unlimited;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::ofstream(kResultFile, std::ios::binary) << static_cast<int>(result.outcome) << '\n' << result.text;
    ::_exit(0);
}

}  // namespace

TStepResult AnswerInChild(TDialogueEngine& engine, rlim_t fileSizeLimit) {
    const pid_t pid = ::fork();
    if (pid == 0) AnswerAndReport(engine, fileSizeLimit);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::ifstream in(kResultFile, std::ios::binary);
    int outcome = 0;
    in >> outcome;
    // Takes the newline after the number, so the text starts where the child started it.
    in.get();
    TStepResult result{static_cast<TStepOutcome>(outcome), {}};
    result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

}  // namespace kolvar::testing
