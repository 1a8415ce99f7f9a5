#pragma once
// A main window in a temporary run folder: a small Base, six short wave
// files and a Config.ini of 31 lines in which every setting differs from the
// window's design. Sound, error box, random draws and clock are the test's.
#include <memory>
#include <string>
#include <vector>

#include "chat/Unit1.h"
#include "chat/Unit2.h"
#include "chat/Unit3.h"
#include "chat/Unit4.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TempFolder.h"
#include "tests/support/qt/RecordingErrorSink.h"
#include "tests/support/qt/RecordingSoundDevice.h"

namespace kolvar::testing {

class TChatWindowTest : public TGuardedTest {
protected:
    TChatWindowTest();

    // Created at first use, so a test can change the folder before; the
    // auxiliary windows with it, hidden, as the program block makes them.
    TForm1& Form();
    TForm4& Keyboard();

    // A valid 2 x 2 Windows bitmap.
    static std::string TinyBitmap();
    // Config.ini as delivered to the tests (UTF-8 lines).
    static std::vector<std::string> ConfigLines();
    void WriteConfig(const std::vector<std::string>& utf8Lines) const;
    void RemoveFile(const std::string& relativePath) const;

    // The lines of the dialogue pane, UTF-8.
    std::vector<std::string> PaneLines();
    // Scripts the draws of one start effect: the jump count, then every jump
    // at (left, top).
    void ScriptStartEffect(int jumps, int left, int top);
    // "text | colour | font | size | bold italic" of one line of the pane.
    std::string LineLook(int line);
    // Types a phrase into the input line and sends it.
    void Say(const std::string& utf8Phrase);

    TTempFolder folder_;
    TRecordingSoundDevice sound_;
    TScriptedRandom random_;
    TFixedClock clock_;

private:
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm2> form2_;  // the auxiliary windows are destroyed first
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
};

}  // namespace kolvar::testing
