#pragma once
// "Редактор", the exchange-file dialog: the exchange file's path, whether a
// phrase read from it is sent on Enter or by the timer, and the timer's
// interval. Its controls are the settings, which the main window reads
// live; only the path is stored, under Adres in Config.ini, by "Хорошо".
#include "platform/ui/AuxiliaryWindow.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace kolvar {

class TEdit;
class TForm1;
class TPushButton;
class TRadioButton;
class TSpinEdit;

class TForm2 : public TAuxiliaryWindow {
    Q_OBJECT

public:
    // Built hidden from its design.
    explicit TForm2(TForm1& form1);

    // The path Edit1 holds when the dialog is created.
    static constexpr const char* kDesignPath = "D:\\Txt.Dat";

    QFrame* Bevel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Путь файла для внешнего ввода-вывода:"
    TEdit* Edit1 = nullptr;          // the exchange file's path
    QGroupBox* GroupBox2 = nullptr;  // "Считывание фразы из файла:"
    QLabel* Label1 = nullptr;        // "сек."
    TSpinEdit* SpinEdit1 = nullptr;  // the interval, in seconds until "Хорошо" converts it
    TRadioButton* RB2 = nullptr;     // send by the timer
    TRadioButton* RB1 = nullptr;     // send on Enter
    TPushButton* Button1 = nullptr;  // "Хорошо"
    TPushButton* Button2 = nullptr;  // "Отмена"

    // The interval in milliseconds at which the exchange-file timer sends in
    // timer mode: the field's value as the last "Хорошо" converted it, 1000
    // before. While the dialog is open the field holds seconds, so a tick
    // that took the field as it is would send every few milliseconds.
    int SendInterval() const { return sendInterval_; }

    void Button1Click();
    void Button2Click();
    void Edit1Change();
    void SpinEdit1Change();
    void RB1Click();
    void RB2Click();

private:
    TForm1& form1_;
    int sendInterval_ = 1000;
};

}  // namespace kolvar
