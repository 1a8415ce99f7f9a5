#pragma once
// kolvarset's window in a temporary run folder with a Config.ini of 31
// lines, every setting its own value; the colour and font dialogs answer
// from the test's script, the error box records.
#include <memory>
#include <string>
#include <vector>

#include "config/Config.h"
#include "tests/support/TempFolder.h"
#include "tests/support/qt/RecordingErrorSink.h"
#include "tests/support/qt/ScriptedDialogUser.h"

namespace kolvar::testing {

class TConfigWindowTest : public TGuardedTest {
protected:
    TConfigWindowTest();

    // Created at first use, so a test can change the folder before.
    config::TForm1& Form();

    // Config.ini as the tests start with it (UTF-8 lines).
    static std::vector<std::string> ConfigLines();
    // The same lines ended by LF alone: a save would end them with CR LF.
    void WriteConfigWithLfEnds(const std::vector<std::string>& utf8Lines) const;

    // Sets the four combo boxes' texts (nullptr keeps one as it is).
    void SetCombos(const char* combo1, const char* combo2, const char* combo3, const char* combo4);
    void ClickButton(const char* name);

    TTempFolder folder_;
    TScriptedDialogs dialogs_;

private:
    std::unique_ptr<config::TForm1> form_;
};

}  // namespace kolvar::testing
