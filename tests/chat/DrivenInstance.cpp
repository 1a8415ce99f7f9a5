// The chat program as its user drives it into timer-mode Cpu\Cpu: the
// program block with the production sound, random draws and clock, and a
// user who, once the main window shows, chooses "C&pu\Cpu", opens
// "Ре&дактор" (which shows the path stored under Adres), marks "По таймеру"
// and presses "Хорошо"; after the seconds given as the first argument,
// "В&ыход". The second argument, milliseconds within a second of the wall
// clock, is the moment the user starts at, so that two instances sending
// every second can be set to take turns.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <clocale>
#include <string>

#include "chat/ChatProgram.h"
#include "chat/Unit1.h"
#include "chat/Unit2.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"

namespace {

kolvar::TForm1* ShownMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<kolvar::TForm1*>(window); form && form->isVisible()) return form;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 4;
    const int phase = argc > 2 ? std::stoi(argv[2]) : 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&user, seconds, phase] {
        kolvar::TForm1* form = ShownMainWindow();
        if (!form) return;
        user.stop();
        using namespace std::chrono;
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        const int wait = static_cast<int>((phase - now % 1000 + 2000) % 1000) + 1000;
        QTimer::singleShot(wait, form, [form, seconds] {
            form->Cpu31->Click();
            form->N38->Click();
            form->Form2->RB2->click();
            form->Form2->Button1->click();
            QTimer::singleShot(seconds * 1000, form, [form] { form->N4->Click(); });
        });
    });
    user.start(10);
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });  // never left
    const std::unique_ptr<kolvar::TSoundDevice> sound = kolvar::MakeSoundDevice();
    const std::unique_ptr<kolvar::TRandom> random = kolvar::MakeSystemRandom();
    const std::unique_ptr<kolvar::TClock> clock = kolvar::MakeSystemClock();
    return kolvar::RunChatProgram(*sound, *random, *clock);
}
