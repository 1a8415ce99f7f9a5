// The appearance commands: the colours and fonts of "Настройки" for this run
// (nothing is stored), their reset, and "Full Screen" of "Сервис".
#include "chat/FormDesign.h"
#include "chat/Unit1.h"
#include "chat/Unit2.h"
#include "chat/Unit3.h"
#include "platform/Cp1251.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/WindowGeometry.h"

#include <QFrame>

namespace kolvar {
namespace {

// The sizes and places that full screen and the normal layout change.
struct TPaneLayout {
    int tabControl1Width, tabControl1Height;
    int re1Width, re1Height;
    int tabControl2Width, tabControl2Top;
    int speakLeft, enRusLeft, cancelLeft;
    int inputWidth;
};

constexpr int kInputFontSize = 8;  // the only size the input line's dialog offers

// The faces N13 goes back to.
const TFontChoice kInitialFont{"MS Sans Serif", 8, false, false};

TFontChoice FontOf(const TLineStyle& style) { return {style.fontName, style.pointSize, style.bold, style.italic}; }

void TakeFont(TLineStyle& style, const TFontChoice& font) {
    style.fontName = font.name;
    style.pointSize = font.size;
    style.bold = font.bold;
    style.italic = font.italic;
}

void SetFontName(QWidget& control, const std::string& cp1251Name) {
    QFont font = control.font();
    font.setFamily(QString::fromStdString(Cp1251ToUtf8(cp1251Name)));
    control.setFont(font);
}

void SetFontStyle(QWidget& control, bool bold, bool italic) {
    QFont font = control.font();
    font.setBold(bold);
    font.setItalic(italic);
    control.setFont(font);
}

// RE1 comes back 305 high, one pixel more than the design's 304.
constexpr TPaneLayout kNormalLayout = {588, 313, 581, 305, 585, 312, 496, 453, 426, 422};

// Follows the maximised window's outer width and height.
TPaneLayout FullScreenLayout(int w, int h) {
    return {w - 4, h - 92, w - 11, h - 101, w - 5, h - 93, w - 93, w - 136, w - 163, w - 167};
}

void SetWidth(QWidget& control, int width) { control.resize(width, control.height()); }
void SetHeight(QWidget& control, int height) { control.resize(control.width(), height); }
void SetTop(QWidget& control, int top) { control.move(control.x(), top); }
void SetLeft(QWidget& control, int left) { control.move(left, control.y()); }

}  // namespace

void TForm1::BuildAppearanceCommands() {
    FontDialog3.LimitToSize(kInputFontSize);
    const std::pair<TMenuItem*, void (TForm1::*)()> commands[] = {
        {N6, &TForm1::N6Click},
        {N21, &TForm1::N21Click},
        {N16, &TForm1::N16Click},
        {N9, &TForm1::N9Click},
        {User1, &TForm1::User1Click},
        {Cpu1, &TForm1::Cpu1Click},
        {Mystring2, &TForm1::Mystring2Click},
        {User2, &TForm1::User2Click},
        {Cpu2, &TForm1::Cpu2Click},
        {Mystring1, &TForm1::Mystring1Click},
        {N13, &TForm1::N13Click},
        {N40, &TForm1::N40Click},
    };
    for (const auto& [item, handler] : commands) item->OnClick([this, handler = handler] { (this->*handler)(); });
}

void TForm1::ChooseControlColour(QWidget& control, QPalette::ColorRole role) {
    if (ColorDialog1.Execute(this)) SetControlColour(control, role, ColorDialog1.Colour());
}

void TForm1::ChooseLineColour(TColourDialog& dialog, TLineStyle& style) {
    dialog.SetColour(style.colour);
    if (!dialog.Execute(this)) return;
    style.colour = dialog.Colour();
    RE1->SetSelColour(style.colour);
}

// Size and style reach the pane even on Cancel, the name only on OK.
void TForm1::ChooseLineFont(TFontDialog& dialog, TLineStyle& style) {
    dialog.SetFont(FontOf(style));
    if (dialog.Execute(this)) {
        TakeFont(style, dialog.Font());
        RE1->SetSelFontName(style.fontName);
    }
    RE1->SetSelSize(dialog.Font().size);
    RE1->SetSelStyle(dialog.Font().bold, dialog.Font().italic);
}

// Every colour and font command clears the reset's mark before its dialog
// opens, whatever the user then does.
void TForm1::N6Click() {
    N13->SetChecked(false);
    ChooseControlColour(*centralWidget(), QPalette::Window);
}

void TForm1::N21Click() {
    N13->SetChecked(false);
    ChooseControlColour(*RE1, QPalette::Base);
}

void TForm1::N16Click() {
    N13->SetChecked(false);
    ChooseControlColour(*Input, QPalette::Base);
}

// Three dialogs in a row; a Cancel skips only its own button.
void TForm1::N9Click() {
    N13->SetChecked(false);
    for (TSpeedButton* button : {Speak, Cancel, EnRus}) ChooseControlColour(*button, QPalette::ButtonText);
}

void TForm1::User1Click() {
    N13->SetChecked(false);
    ChooseLineColour(ColorDialog2, UserLineStyle);
}

void TForm1::Cpu1Click() {
    N13->SetChecked(false);
    ChooseLineColour(ColorDialog3, CpuLineStyle);
}

void TForm1::Mystring2Click() {
    N13->SetChecked(false);
    ChooseControlColour(*Input, QPalette::Text);
}

void TForm1::User2Click() {
    N13->SetChecked(false);
    ChooseLineFont(FontDialog1, UserLineStyle);
}

void TForm1::Cpu2Click() {
    N13->SetChecked(false);
    ChooseLineFont(FontDialog2, CpuLineStyle);
}

// The input line takes the name on OK and the style in any case, never the
// size or colour.
void TForm1::Mystring1Click() {
    N13->SetChecked(false);
    FontDialog3.SetFont(
        {InputFontPreset.name, kInputFontSize, InputFontPreset.style.bold, InputFontPreset.style.italic});
    if (FontDialog3.Execute(this)) {
        InputFontPreset.name = FontDialog3.Font().name;
        SetFontName(*Input, InputFontPreset.name);
    }
    InputFontPreset.style = {FontDialog3.Font().bold, FontDialog3.Font().italic};
    SetFontStyle(*Input, InputFontPreset.style.bold, InputFontPreset.style.italic);
}

// Back to fixed first values, for this run. The exchange-file dialog's path
// and interval come back once that dialog is built; their change events
// clear the mark again.
void TForm1::N13Click() {
    N13->SetChecked(true);
    SetControlColour(*centralWidget(), QPalette::Window, kSilver);
    SetControlColour(*RE1, QPalette::Base, kSilver);
    SetControlColour(*Input, QPalette::Base, kSilver);
    SetControlColour(*Input, QPalette::Text, kBlack);
    SetFontStyle(*Input, true, false);
    for (TSpeedButton* button : {Speak, Cancel, EnRus}) SetControlColour(*button, QPalette::ButtonText, kBlack);
    // The other dialogs open preset with the styles, so these are their values too.
    ColorDialog1.SetColour(kBlack);
    for (TLineStyle* style : {&UserLineStyle, &CpuLineStyle}) {
        style->colour = kBlack;
        TakeFont(*style, kInitialFont);
    }
    InputFontPreset.name = kInitialFont.name;  // its style stays
    // Their change events clear the mark again unless they held these.
    Form2->Edit1->SetText(TForm2::kDesignPath);
    Form2->SpinEdit1->SetValue(1000);
    Form3->SetHeight(TForm3::kShortHeight);
}

void TForm1::N40Click() {
    TPaneLayout layout = kNormalLayout;
    if (!N40->Checked()) {
        N40->SetChecked(true);
        N40->SetCaption("Normal");
        geometry_->Maximise();
        const QRect outer = geometry_->Outer();
        layout = FullScreenLayout(outer.width(), outer.height());
    } else {
        N40->SetChecked(false);
        N40->SetCaption("Full Screen");
        geometry_->Restore();
    }
    SetWidth(*TabControl1, layout.tabControl1Width);
    SetHeight(*TabControl1, layout.tabControl1Height);
    SetWidth(*RE1, layout.re1Width);
    SetHeight(*RE1, layout.re1Height);
    SetWidth(*TabControl2, layout.tabControl2Width);
    SetTop(*TabControl2, layout.tabControl2Top);
    SetLeft(*Speak, layout.speakLeft);
    SetLeft(*EnRus, layout.enRusLeft);
    SetLeft(*Cancel, layout.cancelLeft);
    SetWidth(*Input, layout.inputWidth);
}

}  // namespace kolvar
