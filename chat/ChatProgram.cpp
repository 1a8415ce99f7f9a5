#include "chat/ChatProgram.h"

#include <QApplication>
#include <exception>
#include <memory>

#include "platform/ui/DesktopCentre.h"
#include "platform/ui/FontSubstitutions.h"
#include "platform/ui/PlainMenuSeparators.h"
#include "chat/Unit1.h"
#include "platform/ui/ErrorGuard.h"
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
    // The auxiliary windows Form2, Form3 and Form4 are created here, hidden,
    // in this order, once they exist.

    MoveToDesktopCentre(*Form1);
    Form1->show();
    // Only now, so that no tick meets a window that is not there.
    StartTimersOf(*Form1);
    return QApplication::exec();
}

}  // namespace kolvar
