#pragma once
// The virtual keyboard: appends signs, blanks and Cyrillic letters to the
// main window's input line, removes its last character, appends the pending
// Speed Word completion and sends the phrase. It holds no text of its own;
// every key acts at once on the main window's controls.
#include "platform/ui/AuxiliaryWindow.h"

class QFrame;

namespace kolvar {

class TForm1;
class TGroupBox;
class TMenuItem;
class TSpeedButton;
class TTimer;

class TForm4 : public TAuxiliaryWindow {
    Q_OBJECT

public:
    // Hidden until the main window's N22 opens it; its poll T1 is on from
    // the start.
    explicit TForm4(TForm1& form1);
    ~TForm4() override;

    QFrame* TabControl1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;  // "Знаки:": the 26 sign keys
    TGroupBox* GroupBox2 = nullptr;  // "Буквы:": the 33 letter keys
    TSpeedButton* SB62 = nullptr;    // "Bcksp"
    TSpeedButton* SB66 = nullptr;    // "[Enter]"
    TSpeedButton* SB63 = nullptr;    // "Caps Lock [не нажат]" / "Caps Lock [нажат]"

    TMenuItem* N1 = nullptr;  // "&Система"
    TMenuItem* N2 = nullptr;  // "С&крыть виртуальную клавиатуру": the close command
    TMenuItem* N3 = nullptr;  // "-", F5: append the completion

    TTimer* T1 = nullptr;  // poll: Bcksp, [Enter] and the main window's F5 item

    // 0: Caps Lock off, letter keys append small letters; 1: on, capitals.
    // Kept while the keyboard is hidden.
    int CapsLockState = 0;

    // Handlers. The 60 character keys (signs, the blank, letters) share one.
    void CharacterKeyClick(char character, bool letter);
    void SB62Click();
    void SB66Click();
    void SB63Click();
    void T1Timer();
    void N3Click();
    void N2Click();

private:
    void BuildControls();
    void BuildMenu();

    TForm1& form1_;
};

}  // namespace kolvar
