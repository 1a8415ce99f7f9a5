#include "chat/ChatProgram.h"

#include <QApplication>
#include <exception>
#include <memory>

#include "chat/SavedFiles.h"
#include "chat/Unit1.h"
#include "chat/Unit2.h"
#include "chat/Unit3.h"
#include "chat/Unit4.h"
#include "platform/LineFile.h"
#include "platform/ui/DesktopCentre.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/FontSubstitutions.h"
#include "platform/ui/MessageBoxSink.h"
#include "platform/ui/PlainMenuSeparators.h"
#include "platform/ui/Timer.h"

namespace kolvar {

int RunChatProgram(TSoundDevice& sound, TRandom& random, const TClock& clock) {
    InstallFontSubstitutions();
    ShowMenuSeparatorsAsPlainLines();

    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>(sound, random, clock);
    } catch (const std::exception& error) {
        ShowStartError(error.what());
        return 1;
    }
    // So that a failure before the main window is shown (the About box's
    // picture) opens over it, not behind it.
    SetErrorBoxMainWindow(*Form1);
    // What killed saves left, once Config.ini has told where the exchange file is.
    RemoveStaleSaveLeftovers(SavedFiles(Form1->ConfigFile));
    // The auxiliary windows, hidden, in their order.
    const auto Form2 = std::make_unique<TForm2>(*Form1);
    Form1->Form2 = Form2.get();
    const auto Form3 = std::make_unique<TForm3>(*Form1);
    Form1->Form3 = Form3.get();
    const auto Form4 = std::make_unique<TForm4>(*Form1);
    Form1->Form4 = Form4.get();

    MoveToDesktopCentre(*Form1);
    Form1->show();
    // Only now, so that no tick meets a window that is not there. The
    // keyboard's poll ticks from here on although the keyboard is hidden.
    StartTimersOf(*Form1);
    StartTimersOf(*Form4);
    return QApplication::exec();
}

}  // namespace kolvar
