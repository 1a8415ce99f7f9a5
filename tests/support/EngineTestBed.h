#pragma once
// An engine with a recording shell, scripted draws and the fixed clock, run in
// a fresh temporary current directory. Fixtures derive from it.
#include <string>

#include "engine/DialogueEngine.h"
#include "platform/Cp1251.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TempFolder.h"

namespace kolvar::testing {

// Text as the engine holds it (cp1251) and as tests write it (UTF-8).
inline std::string Cp(const std::string& utf8) { return Utf8ToCp1251(utf8); }
inline std::string Utf8(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

struct TEngineTestBed {
    TTempFolder folder;
    TRecordingShell shell;
    TScriptedRandom random;
    TFixedClock clock;
    TDialogueEngine engine{shell, random, clock};
    TDialogueState& state = engine.State();
};

}  // namespace kolvar::testing
