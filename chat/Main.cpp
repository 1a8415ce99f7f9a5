// kolvar, the chat program.
#include <QApplication>
#include <clocale>

#include "chat/ChatProgram.h"
#include "platform/ui/QtTranslation.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");  // the user's LC_TIME for the log's dates and times
    QApplication application(argc, argv);
    kolvar::InstallQtRussian();
    const std::unique_ptr<kolvar::TSoundDevice> sound = kolvar::MakeSoundDevice();
    const std::unique_ptr<kolvar::TRandom> random = kolvar::MakeSystemRandom();
    const std::unique_ptr<kolvar::TClock> clock = kolvar::MakeSystemClock();
    return kolvar::RunChatProgram(*sound, *random, *clock);
}
