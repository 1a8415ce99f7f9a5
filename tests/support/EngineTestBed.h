#pragma once
// An engine with a recording shell, scripted draws and the fixed clock, run in
// a fresh temporary current directory. Fixtures derive from it.
#include "engine/DialogueEngine.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TempFolder.h"

namespace kolvar::testing {

struct TEngineTestBed {
    TTempFolder folder;
    TRecordingShell shell;
    TScriptedRandom random;
    TFixedClock clock;
    TDialogueEngine engine{shell, random, clock};
    TDialogueState& state = engine.State();
};

}  // namespace kolvar::testing
