#include "config/ConfigProgram.h"

#include <QApplication>

#include "config/Config.h"
#include "platform/ui/DesktopCentre.h"
#include "platform/ui/FontSubstitutions.h"
#include "platform/ui/MessageBoxSink.h"
#include "platform/ui/PlainMenuSeparators.h"

namespace kolvar::config {

int RunConfigProgram() {
    InstallFontSubstitutions();
    ShowMenuSeparatorsAsPlainLines();
    TForm1 Form1;
    // So that a failure of its start, before it is shown, opens over it.
    SetErrorBoxMainWindow(Form1);
    MoveToDesktopCentre(Form1);
    Form1.show();
    return QApplication::exec();
}

}  // namespace kolvar::config
