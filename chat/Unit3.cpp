/*
 * Builds the About box and shows or hides its lower part by changing the window's height. The
 * facts, picture and buttons sit in TabControl1; the history memo sits in TabControl2 beneath it,
 * out of sight while the window is short. There is no separate flag for open or closed:
 * Button1Click works it out from the current height. Height and SetHeight both go through
 * geometry_, which the constructor must create before either is called.
 */
#include "chat/Unit3.h"

#include <QFrame>
#include <QLabel>

#include "chat/FormDesign.h"
#include "chat/Unit1.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/WindowGeometry.h"

namespace kolvar {
namespace {

constexpr int kClientWidth = 377;
// "История" grows the window by one pixel; these two heights it then turns.
constexpr int kOpenFrom = TForm3::kShortHeight + 1;
constexpr int kCloseFrom = TForm3::kTallHeight + 1;

// "Name", 8 points.
QFont EightPoints(const char* family) {
    QFont font(family);
    font.setPointSize(8);
    return font;
}

TPushButton* PlaceButton(QWidget* parent, const char* name, int top, const char* caption) {
    TPushButton* button = Place<TPushButton>(parent, name, 187, top, 185, 25);
    button->setText(Text(caption));
    button->setCursor(Qt::PointingHandCursor);
    // In a Qt dialog the Enter key presses an auto-default button; this keeps Enter from doing so
    // here.
    button->setAutoDefault(false);
    return button;
}

// Five centred lines: where the facts were made, in what, by whom, when,
// and the version.
const char* const kDevelopmentFacts =
    "Программа написана в среде\n"
    "C++20 и Qt 6\n"
    "Разработчик: Ольгранц\n"
    "Январь 2025 - Июнь 2025\n"
    "ВЕРСИЯ: 2.546v";

}  // namespace

TForm3::TForm3(TForm1& form1) : TAuxiliaryWindow(TAuxiliaryFrame::Dialog), form1_(form1) {
    setObjectName("Form3");
    setWindowTitle(Text("О программе"));
    setAutoFillBackground(true);
    SetControlColour(*this, QPalette::Window, kSilver);
    setFont(DesignFont());
    setCursor(Qt::ArrowCursor);

    TabControl1 = PlaceFrame(this, "TabControl1", 0, 0, 377, 153);
    Bevel1 = Place<QFrame>(TabControl1, "Bevel1", 3, 5, 371, 146);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Label2 = Place<QLabel>(TabControl1, "Label2", 44, 8, 105, 14);
    QFont heading = EightPoints("Courier New");
    heading.setBold(true);
    heading.setItalic(true);
    Label2->setFont(heading);
    Label2->setText(Text("АВТОР ПРОДУКТА:"));
    Inform = Place<TImage>(TabControl1, "Inform", 6, 24, 179, 108);
    Inform->setToolTip(Text("Здесь мне 5 лет."));
    Label1 = Place<QLabel>(TabControl1, "Label1", 187, 9, 182, 82);
    Label1->setFont(EightPoints("Comic Sans MS"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    SetControlColour(*Label1, QPalette::WindowText, kBlack);
    Label1->setText(Text(kDevelopmentFacts));
    Label3 = Place<QLabel>(TabControl1, "Label3", 22, 133, 145, 13);
    Label3->setText(Text("Email: olgrants@example.org"));
    Button1 = PlaceButton(TabControl1, "Button1", 96, "История");
    Button1->OnClick([this] { Button1Click(); });
    Button2 = PlaceButton(TabControl1, "Button2", 120, "Закрыть");
    Button2->OnClick([this] { Button2Click(); });

    TabControl2 = PlaceFrame(this, "TabControl2", 1, 151, 376, 148);
    Memo1 = Place<TMemo>(TabControl2, "Memo1", 3, 4, 370, 140);
    Memo1->setFont(EightPoints("Courier New"));
    SetControlColour(*Memo1, QPalette::Base, kSilver);
    // The text area of a Qt scroll area is its viewport, a child widget, so the cursor is set
    // there rather than on the memo.
    Memo1->viewport()->setCursor(Qt::ForbiddenCursor);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Memo1);

    OnCloseCommand([this] { Button2Click(); });
    // SetHeight below changes the height alone, so the width of 377 comes from this call.
    resize(kClientWidth, TabControl1->height());
    geometry_ = std::make_unique<TWindowGeometry>(*this);
    SetHeight(kShortHeight);
    // Comes last because FormCreate needs Inform in place. The guard keeps a failed picture load
    // from leaving the constructor, which would mean no box at all.
    RunGuarded("Form3", [this] { FormCreate(); });
}

// Defined here because the header only declares TWindowGeometry, and unique_ptr needs the complete
// type to delete it.
TForm3::~TForm3() = default;

// Not QWidget::height(), which leaves out the frame and title bar that kShortHeight and
// kTallHeight include.
int TForm3::Height() const { return geometry_->Outer().height(); }

void TForm3::SetHeight(int height) { geometry_->SetHeight(height); }

void TForm3::FormCreate() { Inform->LoadBitmap("Images\\Foto.bmp"); }

// A missing ReadMe.Txt ends the press before the height changes.
void TForm3::Button1Click() {
    Memo1->LoadFromFile("ReadMe.Txt");
    // From 179 the height becomes 180, equals kOpenFrom and jumps to 327; the second test then
    // looks for 328 and does not undo it. The next press makes 327 into 328, which equals
    // kCloseFrom, and returns to 179. At another height a press just adds one pixel, so the
    // constants must stay in step with the heights set here.
    SetHeight(Height() + 1);
    if (Height() == kOpenFrom) SetHeight(kTallHeight);
    if (Height() == kCloseFrom) SetHeight(kShortHeight);
}

void TForm3::Button2Click() { CloseModalByHand(form1_, *form1_.T1, *this); }

}  // namespace kolvar
