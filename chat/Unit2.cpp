/*
 * Builds the dialog that sets where the exchange file lies and what triggers sending, and answers
 * its controls. The constructor fills in the starting values first and connects the handlers last.
 * From then on the main window reads the path and the radio buttons straight from the controls,
 * while the timer interval reaches it only through sendInterval_, which Button1Click fills. Both
 * buttons and the close command end in CloseModalByHand with the main window's T1.
 */
#include "chat/Unit2.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "chat/Unit1.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FormDesign.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/Timer.h"
#include "settings/ConfigLayout.h"

namespace kolvar {
namespace {

constexpr int kClientWidth = 305;
constexpr int kClientHeight = 185;
constexpr int kLongestInterval = 36000;
constexpr int kMillisecondsPerSecond = 1000;

// The fields show the system's highlight-text colour behind their text.
void HighlightTextBackground(QWidget& field) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::HighlightedText));
    field.setPalette(palette);
}

}  // namespace

TForm2::TForm2(TForm1& form1) : TAuxiliaryWindow(TAuxiliaryFrame::Dialog), form1_(form1) {
    setObjectName("Form2");
    setWindowTitle(Text("Редактор"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(DesignFont());
    setAutoFillBackground(true);
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        setPalette(palette);
    }

    Bevel1 = Place<QFrame>(this, "Bevel1", 0, 1, 305, 184);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    GroupBox1 = Place<QGroupBox>(this, "GroupBox1", 8, 8, 289, 57);
    GroupBox1->setTitle(Text("Путь файла для внешнего ввода-вывода:"));
    Edit1 = Place<TEdit>(GroupBox1, "Edit1", 8, 24, 273, 21);
    HighlightTextBackground(*Edit1);
    // The same path that ExchangePath gives while there is no dialog, so creating the dialog does
    // not change the file in use. N38Click puts the stored path here at opening.
    Edit1->SetText(kDesignPath);

    GroupBox2 = Place<QGroupBox>(this, "GroupBox2", 8, 72, 289, 73);
    GroupBox2->setTitle(Text("Считывание фразы из файла:"));
    Label1 = Place<QLabel>(GroupBox2, "Label1", 193, 37, 21, 13);
    Label1->setText(Text("сек."));
    SpinEdit1 = Place<TSpinEdit>(GroupBox2, "SpinEdit1", 145, 34, 44, 22);
    SpinEdit1->SetLimits(1, kLongestInterval);
    SpinEdit1->SetValue(1);
    // Matches RB1, which is marked below: its click handler is not connected yet and could not
    // disable the field.
    SpinEdit1->setEnabled(false);
    HighlightTextBackground(*SpinEdit1);
    RB2 = Place<TRadioButton>(GroupBox2, "RB2", 16, 37, 129, 17);
    RB2->setText(Text("По таймеру  каждые:"));
    RB1 = Place<TRadioButton>(GroupBox2, "RB1", 16, 16, 177, 17);
    RB1->setText(Text("По нажатию клавиши [ENTER]"));
    RB1->SetChecked(true);

    Button1 = Place<TPushButton>(this, "Button1", 77, 152, 75, 25);
    Button1->setText(Text("Хорошо"));
    Button2 = Place<TPushButton>(this, "Button2", 154, 152, 75, 25);
    Button2->setText(Text("Отмена"));

    setTabOrder(Edit1, SpinEdit1);
    setTabOrder(SpinEdit1, RB2);
    setTabOrder(RB2, RB1);
    setTabOrder(RB1, Button1);
    setTabOrder(Button1, Button2);

    // After the design values, which fire nothing.
    Edit1->OnChange([this] { Edit1Change(); });
    SpinEdit1->OnChange([this] { SpinEdit1Change(); });
    RB1->OnClick([this] { RB1Click(); });
    RB2->OnClick([this] { RB2Click(); });
    Button1->OnClick([this] { Button1Click(); });
    Button2->OnClick([this] { Button2Click(); });
    OnCloseCommand([this] { Button2Click(); });
}

void TForm2::Button1Click() {
    form1_.ConfigFile.StoreValue(config_line::kAdres.key, Edit1->Text());
    // 5 seconds become 5000. The product is written back to the field so that its limits apply
    // before the value is kept. The field then holds milliseconds, and N38Click has to set it to 1
    // again before the next opening, or a second press would multiply the converted number.
    SpinEdit1->SetValue(SpinEdit1->Value() * kMillisecondsPerSecond);  // the limit cuts it to 36000
    sendInterval_ = SpinEdit1->Value();
    CloseModalByHand(form1_, *form1_.T1, *this);
}

// Stores and converts nothing, so Adres and sendInterval_ keep their last values. The path and the
// radio marks stay as edited, because the controls themselves are the settings.
void TForm2::Button2Click() { CloseModalByHand(form1_, *form1_.T1, *this); }

void TForm2::Edit1Change() { form1_.N13->SetChecked(false); }

void TForm2::SpinEdit1Change() { form1_.N13->SetChecked(false); }

// T6Timer uses the interval only with RB2 marked, so the field is open for editing only then.
void TForm2::RB1Click() { SpinEdit1->setEnabled(false); }

void TForm2::RB2Click() { SpinEdit1->setEnabled(true); }

}  // namespace kolvar
