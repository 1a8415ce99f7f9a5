#pragma once
// Runs one answer step in a child process, so that a crash, a sanitizer
// report or a file size limit stays there; the test looks at the files after.
#include <sys/resource.h>

#include <string>

#include "engine/DialogueEngine.h"

namespace kolvar::testing {

enum class TStepOutcome { Completed, FileOpenError, ListIndexError, FileCreateError, OtherException, Crashed };

struct TStepResult {
    TStepOutcome outcome = TStepOutcome::Crashed;
    // CpuPhrase after a completed step, else the exception's message (cp1251).
    std::string text;
};

// `fileSizeLimit` bytes is the most any write may reach, as on a full disk.
TStepResult AnswerInChild(TDialogueEngine& engine, rlim_t fileSizeLimit = RLIM_INFINITY);

}  // namespace kolvar::testing
