// The virtual keyboard as designed: its keys, its menu and its poll timer.
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "chat/FormDesign.h"
#include "chat/Unit4.h"
#include "platform/Cp1251.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

// TabControl1 is laid over this area at a width of 354, so its last pixel column falls outside the
// client widget and is not drawn.
constexpr int kClientWidth = 353;
constexpr int kClientHeight = 145;

// The group decides three things in BuildControls: the parent widget, the key's size and whether
// its caption is painted black. Signs go into GroupBox1 at 16 by 17, Letters into GroupBox2 at 17
// by 17, and Frame straight onto TabControl1 at 134 by 22.
enum class TKeyGroup { Signs, Letters, Frame };

struct TCharacterKeyDesign {
    const char* name;
    TKeyGroup group;
    // Both coordinates count from the group's parent, not from the window. SB29 at 8, 16 lies in
    // GroupBox2, itself at 3, 60, so it appears at 11, 76 within TabControl1.
    int left;
    int top;
    const char* character;          // UTF-8, one character: a letter key's is its capital
    const char* caption = nullptr;  // when it is not the character itself
};

// The sign keys are 16 pixels apart, the letter keys 17; the top row of each
// group stands at 16, the bottom row at 33.
constexpr TCharacterKeyDesign kCharacterKeys[] = {
    {"SB4", TKeyGroup::Signs, 33, 16, "#"},
    {"SB5", TKeyGroup::Signs, 49, 16, "$"},
    {"SB6", TKeyGroup::Signs, 65, 16, "%"},
    {"SB7", TKeyGroup::Signs, 81, 16, "&", "&&"},  // a single "&" would mark an accelerator
    {"Sd8", TKeyGroup::Signs, 97, 16, "*"},
    {"SB13", TKeyGroup::Signs, 113, 16, "+"},
    {"SB14", TKeyGroup::Signs, 129, 16, "="},
    {"SB15", TKeyGroup::Signs, 145, 16, "\\"},
    {"SB17", TKeyGroup::Signs, 161, 16, "/"},
    {"SB18", TKeyGroup::Signs, 177, 16, "["},
    {"SB19", TKeyGroup::Signs, 193, 16, "]"},
    {"SB20", TKeyGroup::Signs, 209, 16, "{"},
    {"SB21", TKeyGroup::Signs, 225, 16, "}"},
    {"SB64", TKeyGroup::Signs, 241, 16, "~"},
    {"SB65", TKeyGroup::Signs, 257, 16, "`"},
    {"SB28", TKeyGroup::Signs, 65, 33, ","},
    {"SB27", TKeyGroup::Signs, 81, 33, "."},
    {"SB2", TKeyGroup::Signs, 97, 33, "!"},
    {"SB22", TKeyGroup::Signs, 113, 33, "?"},
    {"SB9", TKeyGroup::Signs, 129, 33, "("},
    {"SB10", TKeyGroup::Signs, 145, 33, ")"},
    {"SB11", TKeyGroup::Signs, 161, 33, "-"},
    {"SB12", TKeyGroup::Signs, 177, 33, ":"},
    {"SB24", TKeyGroup::Signs, 193, 33, "\""},
    {"SB25", TKeyGroup::Signs, 209, 33, "<"},
    {"SB26", TKeyGroup::Signs, 225, 33, ">"},
    {"SB23", TKeyGroup::Frame, 26, 119, " ", "Пробел"},
    {"SB29", TKeyGroup::Letters, 8, 16, "А"},
    {"SB30", TKeyGroup::Letters, 25, 16, "Б"},
    {"SB31", TKeyGroup::Letters, 42, 16, "В"},
    {"SB32", TKeyGroup::Letters, 59, 16, "Г"},
    {"SB33", TKeyGroup::Letters, 76, 16, "Д"},
    {"SB34", TKeyGroup::Letters, 93, 16, "Е"},
    {"SB35", TKeyGroup::Letters, 110, 16, "Ё"},
    {"SB36", TKeyGroup::Letters, 127, 16, "Ж"},
    {"SB37", TKeyGroup::Letters, 144, 16, "З"},
    {"SB38", TKeyGroup::Letters, 161, 16, "И"},
    {"SB39", TKeyGroup::Letters, 178, 16, "Й"},
    {"SB40", TKeyGroup::Letters, 195, 16, "К"},
    {"SB41", TKeyGroup::Letters, 212, 16, "Л"},
    {"SB42", TKeyGroup::Letters, 229, 16, "М"},
    {"SB43", TKeyGroup::Letters, 246, 16, "Н"},
    {"SB44", TKeyGroup::Letters, 263, 16, "О"},
    {"SB45", TKeyGroup::Letters, 280, 16, "П"},
    {"SB46", TKeyGroup::Letters, 16, 33, "Р"},
    {"SB47", TKeyGroup::Letters, 33, 33, "С"},
    {"SB48", TKeyGroup::Letters, 50, 33, "Т"},
    {"SB49", TKeyGroup::Letters, 67, 33, "У"},
    {"SB50", TKeyGroup::Letters, 84, 33, "Ф"},
    {"SB51", TKeyGroup::Letters, 101, 33, "Х"},
    {"SB52", TKeyGroup::Letters, 118, 33, "Ц"},
    {"SB53", TKeyGroup::Letters, 135, 33, "Ч"},
    {"SB54", TKeyGroup::Letters, 152, 33, "Ш"},
    {"SB55", TKeyGroup::Letters, 169, 33, "Щ"},
    {"SB56", TKeyGroup::Letters, 186, 33, "Ъ"},
    {"SB57", TKeyGroup::Letters, 203, 33, "Ы"},
    {"SB58", TKeyGroup::Letters, 220, 33, "Ь"},
    {"SB59", TKeyGroup::Letters, 237, 33, "Э"},
    {"SB60", TKeyGroup::Letters, 254, 33, "Ю"},
    {"SB61", TKeyGroup::Letters, 271, 33, "Я"},
};

// A flat key in the window's font, without hint.
TSpeedButton* PlaceKey(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const QString& caption) {
    TSpeedButton* key = Place<TSpeedButton>(parent, name, left, top, width, height);
    key->setText(caption);
    return key;
}

}  // namespace

// BuildControls must come before BuildMenu, which hangs the menu bar on the layout made there; in
// the other order layout() would return null.
TForm4::TForm4(TForm1& form1) : TAuxiliaryWindow(TAuxiliaryFrame::WithMinimiseBox), form1_(form1) {
    BuildControls();
    BuildMenu();
    // The form is the timer's parent, so the `this` held by its handler does not outlive the form.
    T1 = new TTimer(this);
    T1->setObjectName("T1");
    T1->SetInterval(1);
    T1->OnTimer([this] { T1Timer(); });
    // The window's close command takes the same path as menu item N2, so a change to N2Click
    // changes both.
    OnCloseCommand([this] { N2Click(); });
}

TForm4::~TForm4() = default;

// Works from the outside in, since each widget needs its parent first: client area, frame, two
// group boxes, then the table's keys. The three keys with handlers of their own follow at the end.
void TForm4::BuildControls() {
    setObjectName("Form4");
    setWindowTitle(Text("Виртуальная клавиатура"));
    setAutoFillBackground(true);
    SetControlColour(*this, QPalette::Window, kSilver);
    // PlaceKey sets no font, so the keys take theirs from here through their parents.
    setFont(DesignFont());

    // With no margins or spacing, the layout is exactly the client's 353 by 145 plus the menu
    // bar's height, and the size constraint holds the window to that sum.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a single fixed border: not resizable
    auto* client = new QWidget(this);
    client->setObjectName("Form4Client");
    client->setFixedSize(kClientWidth, kClientHeight);
    layout->addWidget(client);

    TabControl1 = PlaceFrame(client, "TabControl1", 0, 0, 354, 145);
    GroupBox1 = Place<TGroupBox>(TabControl1, "GroupBox1", 3, 3, 305, 57);
    GroupBox1->setTitle(Text("Знаки:"));
    GroupBox1->SetCaptionColour(kWhite);
    GroupBox2 = Place<TGroupBox>(TabControl1, "GroupBox2", 3, 60, 305, 57);
    GroupBox2->setTitle(Text("Буквы:"));
    GroupBox2->SetCaptionColour(kWhite);

    for (const TCharacterKeyDesign& design : kCharacterKeys) {
        // CP1251 has one byte per character, so front() is the whole character: "А" takes two
        // bytes in UTF-8 and becomes the single byte 0xC0. An empty table entry would leave
        // front() nothing to return.
        const char character = Utf8ToCp1251(design.character).front();
        // Caption and typed character part ways in two rows: SB7 shows "&&" but passes on "&", and
        // SB23 shows "Пробел" but passes on a blank.
        const QString caption = Text(design.caption ? design.caption : design.character);
        TSpeedButton* key = nullptr;
        // There is no default case, so a new TKeyGroup value needs a case here; without one, key
        // stays null and is dereferenced at OnClick below.
        switch (design.group) {
            case TKeyGroup::Signs:
                // The system's text colour.
                key = PlaceKey(GroupBox1, design.name, design.left, design.top, 16, 17, caption);
                break;
            case TKeyGroup::Letters:
                key = PlaceKey(GroupBox2, design.name, design.left, design.top, 17, 17, caption);
                SetControlColour(*key, QPalette::ButtonText, kBlack);
                break;
            case TKeyGroup::Frame:
                key = PlaceKey(TabControl1, design.name, design.left, design.top, 134, 22, caption);
                break;
        }
        // The table holds letters only as capitals, so the handler is told which characters are
        // letters and may need another case.
        const bool letter = design.group == TKeyGroup::Letters;
        // Character and letter are captured by value because they end with this turn of the loop,
        // while the handler runs at later clicks.
        key->OnClick([this, character, letter] { CharacterKeyClick(character, letter); });
    }

    // SB62, SB66 and SB63 stay out of the table because each has its own handler and is kept in a
    // member.
    SB62 = PlaceKey(TabControl1, "SB62", 310, 9, 41, 50, "Bcksp");
    SB62->OnClick([this] { SB62Click(); });
    SB66 = PlaceKey(TabControl1, "SB66", 310, 65, 41, 51, "[Enter]");
    SB66->OnClick([this] { SB66Click(); });
    // The caption itself tells the state of the lock and begins as not pressed, so it has to agree
    // with the state the form starts in.
    SB63 = PlaceKey(TabControl1, "SB63", 161, 119, 123, 22, Text("Caps Lock [не нажат]"));
    SB63->OnClick([this] { SB63Click(); });
}

// Needs the layout from BuildControls and fills N1, N2 and N3, which are not set before this runs.
void TForm4::BuildMenu() {
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName("MainMenu1");
    // A layout places its menu bar above its contents and adds the height to its own, so the fixed
    // window grows and the client keeps its 145 pixels.
    layout()->setMenuBar(menuBar);
    N1 = new TMenuItem(menuBar);
    N1->setObjectName("N1");
    N1->SetCaption(Utf8ToCp1251("&Система"));
    // QAction::setMenu takes no ownership, so the form is made the menu's parent and deletes it.
    N1->setMenu(new QMenu(this));
    N1->menu()->setSeparatorsCollapsible(false);  // the F5 line ends the menu
    menuBar->addAction(N1);
    // Each row names the member that receives the item, and the rows' order is the order in the
    // menu.
    const struct {
        TMenuItem* TForm4::*item;
        const char* name;
        const char* caption;
    } items[] = {{&TForm4::N2, "N2", "С&крыть виртуальную клавиатуру"}, {&TForm4::N3, "N3", "-"}};
    for (const auto& design : items) {
        auto* item = new TMenuItem(N1->menu());
        item->setObjectName(design.name);
        item->SetCaption(Utf8ToCp1251(design.caption));
        N1->menu()->addAction(item);
        this->*design.item = item;
    }
    // The loop above has to finish first: it is what sets N2 and N3, used from here on.
    N3->setShortcut(QKeySequence(Qt::Key_F5));
    N2->OnClick([this] { N2Click(); });
    N3->OnClick([this] { N3Click(); });
}

}  // namespace kolvar
