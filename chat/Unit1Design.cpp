// The main window as designed: controls, menu tree, timers and players.
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "chat/FormDesign.h"
#include "chat/StatusTexts.h"
#include "chat/Unit1.h"
#include "platform/Cp1251.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MediaPlayer.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowGeometry.h"

namespace kolvar {
namespace {

// The client area is put together from fixed parts: the 342 above the status bar are the top of
// TabControl2, 312, plus its height, 30. Moving or resizing that frame means changing this sum
// too.
constexpr int kClientWidth = 587;
constexpr int kClientHeightAboveStatusBar = 342;
constexpr int kStatusBarHeight = 19;

// Gives the three buttons of the input panel one look, with top 5 and height 22 fixed. A button
// starts disabled; T1Timer enables it once there is input text or, for Cancel, a line in the pane.
TSpeedButton* PlaceSpeedButton(QWidget* parent, const char* name, int left, int width, const char* caption,
                               const char* hint) {
    TSpeedButton* button = Place<TSpeedButton>(parent, name, left, 5, width, 22);
    button->setText(Text(caption));
    button->setEnabled(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(DesignFont());
    SetControlColour(*button, QPalette::ButtonText, kBlack);
    button->setToolTip(Text(hint));
    return button;
}

// One row of the menu tree. Pointers to members let a constant table name the window's fields
// before a window exists. A parent's row must come before its children's: BuildMenu reads the
// parent's field while it goes down the table, and a field that is still null would put the child
// on the menu bar.
struct TMenuDesign {
    TMenuItem* TForm1::*item;
    const char* name;
    TMenuItem* TForm1::*parent;  // null: a menu of the menu bar
    const char* caption;
};

// In menu order; "-" makes a separator line.
constexpr TMenuDesign kMenu[] = {
    {&TForm1::N1, "N1", nullptr, "&Система"},
    {&TForm1::N2, "N2", &TForm1::N1, "&Новый диалог"},
    {&TForm1::N23, "N23", &TForm1::N1, "-"},
    {&TForm1::N17, "N17", &TForm1::N1, "&Подробнее о базе:"},
    {&TForm1::N18, "N18", &TForm1::N17, "&Входящие выражения:"},
    {&TForm1::N19, "N19", &TForm1::N17, "&Исходящие выражения:"},
    {&TForm1::N20, "N20", &TForm1::N17, "&Итого:"},
    {&TForm1::N3, "N3", &TForm1::N1, "-"},
    {&TForm1::N4, "N4", &TForm1::N1, "В&ыход"},
    {&TForm1::N5, "N5", nullptr, "&Настройки"},
    {&TForm1::N6, "N6", &TForm1::N5, "&Цвет основного фона "},
    {&TForm1::N21, "N21", &TForm1::N5, "Ц&вет фона поля вывода реплик"},
    {&TForm1::N16, "N16", &TForm1::N5, "Цв&ет фона поля ввода реплик"},
    {&TForm1::N9, "N9", &TForm1::N5, "Цве&т шрифтов кнопок на панели"},
    {&TForm1::N7, "N7", &TForm1::N5, "Цвет &реплик"},
    {&TForm1::User1, "User1", &TForm1::N7, "&User"},
    {&TForm1::Cpu1, "Cpu1", &TForm1::N7, "&Cpu"},
    {&TForm1::Mystring2, "Mystring2", &TForm1::N7, "&My string"},
    {&TForm1::N10, "N10", &TForm1::N5, "&Параметры шрифта"},
    {&TForm1::User2, "User2", &TForm1::N10, "&User"},
    {&TForm1::Cpu2, "Cpu2", &TForm1::N10, "&Cpu"},
    {&TForm1::Mystring1, "Mystring1", &TForm1::N10, "&My string"},
    {&TForm1::N8, "N8", &TForm1::N5, "-"},
    {&TForm1::N13, "N13", &TForm1::N5, "Вернуть первоначальные настройки"},
    {&TForm1::N25, "N25", nullptr, "Сервис"},
    {&TForm1::N22, "N22", &TForm1::N25, "&Вызвать виртуальную клавиатуру"},
    {&TForm1::N24, "N24", &TForm1::N25, "Speed Word"},
    {&TForm1::N40, "N40", &TForm1::N25, "&Full Screen"},
    {&TForm1::N14, "N14", &TForm1::N25, "-"},
    {&TForm1::N37, "N37", &TForm1::N25, "&Режим"},
    {&TForm1::CpuUser1, "CpuUser1", &TForm1::N37, "&Cpu\\User"},
    {&TForm1::Cpu31, "Cpu31", &TForm1::N37, "C&pu\\Cpu"},
    {&TForm1::N38, "N38", &TForm1::N25, "Ре&дактор"},
    {&TForm1::N11, "N11", nullptr, "С&правка"},
    {&TForm1::N12, "N12", &TForm1::N11, "&О программе..."},
};

// One timer with its start state; the interval is in milliseconds. As in the menu table, the
// pointers to members are applied to the window when it is built.
struct TTimerDesign {
    TTimer* TForm1::*timer;
    const char* name;
    int interval;
    bool on;
    void (TForm1::*handler)();
};

// Timers of one interval started together tick in this order, so T12 comes
// first: the log header leads the log, and the pane it empties loses no
// greeting of the start.
constexpr TTimerDesign kTimers[] = {
    {&TForm1::T12, "T12", 1, true, &TForm1::T12Timer},   // the log header, once
    {&TForm1::T1, "T1", 1, true, &TForm1::T1Timer},      // window poll: enables the commands, keeps the focus on Input
    {&TForm1::T2, "T2", 1000, true, &TForm1::T2Timer},   // silence counter: a phrase after 90 to 120 quiet ticks
    {&TForm1::T3, "T3", 1, true, &TForm1::T3Timer},      // counts main and branch lines into the status bar, once
    {&TForm1::T4, "T4", 1, false, &TForm1::T4Timer},     // leave effect, armed by an answer with the end mark
    {&TForm1::T5, "T5", 1, true, &TForm1::T5Timer},      // input guard, one character a tick
    {&TForm1::T6, "T6", 1, false, &TForm1::T6Timer},     // Cpu\Cpu: reads the exchange file, sends by Enter or timer
    {&TForm1::T7, "T7", 1, true, &TForm1::T7Timer},      // start effect, then arms T10
    {&TForm1::T8, "T8", 1000, true, &TForm1::T8Timer},   // base statistics into the menu captions, once
    {&TForm1::T9, "T9", 1000, false, &TForm1::T9Timer},  // a remark from "Base\AI.dat"
    {&TForm1::T10, "T10", 1, true, &TForm1::T10Timer},   // a greeting one time in three, once
    {&TForm1::T11, "T11", 1, true, &TForm1::T11Timer},   // Speed Word lookup of the word being typed
    {&TForm1::T13, "T13", 1, false, &TForm1::T13Timer},  // the follow-up of the last answer
};

// Ties a player field to the wave file it opens, given as a relative path.
struct TPlayerDesign {
    TMediaPlayer* TForm1::*player;
    const char* name;
    const char* waveFile;
};

constexpr TPlayerDesign kPlayers[] = {
    {&TForm1::MP1, "MP1", "Sound\\KeyBoard.wav"}, {&TForm1::MP2, "MP2", "Sound\\Button3.wav"},
    {&TForm1::MP3, "MP3", "Sound\\Button2.wav"},  {&TForm1::MP4, "MP4", "Sound\\Button1.wav"},
    {&TForm1::MP5, "MP5", "Sound\\CpuSound.wav"}, {&TForm1::MP6, "MP6", "Sound\\Close.wav"},
};

}  // namespace

// The engine receives the window as its shell while the control fields are still null, so nothing
// may be shown through it until the body has run. The order below matters: the menu bar must be
// filled before its height is asked for, and FormCreate comes last, when controls, menu, players
// and timers exist. With a menu bar 20 high, the window becomes 20 + 342 + 19 = 381 high.
TForm1::TForm1(TSoundDevice& sound, TRandom& random, const TClock& clock)
    : random_(random), engine_(*this, random, clock) {
    BuildControls();
    BuildMenu();
    // A single fixed border: the user cannot resize the window.
    resize(kClientWidth, menuBar()->sizeHint().height() + kClientHeightAboveStatusBar + kStatusBarHeight);
    geometry_ = std::make_unique<TWindowGeometry>(*this);
    // Stands outside the guard below, so a wave file that fails to open ends the construction,
    // while a failure in FormCreate does not.
    OpenPlayers(sound);
    BuildTimers();
    RunGuarded("Form1", [this] { FormCreate(); });
}

// Defined here and not in the header, because the unique_ptr to TWindowGeometry needs the complete
// type to delete it, and the header only declares that class.
TForm1::~TForm1() = default;

void TForm1::BuildControls() {
    setWindowTitle(Text("-=КОЛЬВАРИН=-   Разработчик: Ольгранц.   [v2.546v]"));
    // The flags leave out the maximise button, so the window grows only through N40Click.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setObjectName("Form1Client");
    // Without this a plain child widget would not paint its own background, and neither the silver
    // below nor the colour chosen in N6Click would show.
    client->setAutoFillBackground(true);
    client->setFont(DesignFont());
    // Child widgets take over this cursor unless they set their own, as TabControl1 does with the
    // arrow.
    client->setCursor(Qt::ForbiddenCursor);
    SetControlColour(*client, QPalette::Window, kSilver);
    setCentralWidget(client);

    // The places and sizes of the two frames and their controls recur in kNormalLayout, to which
    // N40Click returns after full screen. A change here needs the same change there, and in the
    // offsets of FullScreenLayout.
    TabControl1 = PlaceFrame(client, "TabControl1", 0, 0, 588, 313);
    TabControl1->setCursor(Qt::ArrowCursor);
    RE1 = Place<TDialoguePane>(TabControl1, "RE1", 3, 5, 581, 304);
    RE1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RE1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The cursor is set on the viewport because that inner widget, not the pane around it, lies
    // under the mouse over the text.
    RE1->viewport()->setCursor(Qt::ForbiddenCursor);
    SetControlColour(*RE1, QPalette::Base, kSilver);
    {
        // The selection stays visible while the pane has no focus.
        QPalette palette = RE1->palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::HighlightedText));
        RE1->setPalette(palette);
    }
    RE1->setToolTip(Text("Поле для отображения диалога"));

    // Placed out of sight on purpose: from -200 with a width of 186 it ends at -14, left of the
    // frame's edge. It is not hidden, since it serves as the window's default button, which Enter
    // presses.
    Talk = Place<TPushButton>(TabControl1, "Talk", -200, 107, 186, 17);
    Talk->setText(Text("<ENTER> (Для кнопки сказать)"));
    InstallDefaultButton(*this, *Talk);
    Talk->OnClick([this] { TalkClick(); });

    TabControl2 = PlaceFrame(client, "TabControl2", 0, 312, 585, 30);
    TabControl2->setCursor(Qt::ForbiddenCursor);
    // The panel is filled from left to right without overlap: Input ends at 3 + 422 = 425, Cancel
    // runs from 426 to 453, EnRus from there to 496 and Speak to 582. Widening one control means
    // moving all those to its right.
    Input = Place<TEdit>(TabControl2, "Input", 3, 5, 422, 21);
    Input->SetMaxLength(255);
    Input->setFont(DesignFont());
    SetControlColour(*Input, QPalette::Base, kSilver);
    SetControlColour(*Input, QPalette::Text, kBlack);
    Input->setToolTip(Text("Поле для ввода фразы пользователя"));
    Input->OnChange([this] { InputChange(); });

    Cancel = PlaceSpeedButton(TabControl2, "Cancel", 426, 27, "<", "Отмена (Альтернатива клавиша: <Ctrl + Z>)");
    Cancel->OnClick([this] { CancelClick(); });
    EnRus = PlaceSpeedButton(TabControl2, "EnRus", 453, 43, "E/R", "Раскладка (Альтернатива клавиша: <Ctrl + S>)");
    EnRus->OnClick([this] { EnRusClick(); });
    Speak = PlaceSpeedButton(TabControl2, "Speak", 496, 86, "Сказать",
                             "Кнопка отправки текста (Альтернативная клавиша: <ENTER>)");
    Speak->OnClick([this] { SpeakClick(); });

    SB1 = new TStatusBar(this);
    SB1->setObjectName("SB1");
    SB1->setFixedHeight(kStatusBarHeight);
    SB1->setFont(DesignFont());
    SB1->setCursor(Qt::WhatsThisCursor);
    SB1->setToolTip(Text("Индикатор"));
    // The mode shown at the start must agree with the mark that BuildMenu sets on CpuUser1.
    SB1->SetPanelText(2, kCpuUserModeText);
    setStatusBar(SB1);
}

// Creates the items in table order, which is also their order on screen, then adds what the table
// does not hold: short cuts, first marks and handlers. The handlers can be attached only after the
// loop, when the item fields are set.
void TForm1::BuildMenu() {
    menuBar()->setObjectName("MainMenu1");
    for (const TMenuDesign& design : kMenu) {
        // A row without a parent goes straight onto the menu bar; any other goes into its parent's
        // submenu.
        TMenuItem* parent = design.parent ? this->*design.parent : nullptr;
        QWidget& menu = parent ? SubmenuOf(*parent) : static_cast<QWidget&>(*menuBar());
        auto* item = new TMenuItem(&menu);
        item->setObjectName(design.name);
        // The table's captions are UTF-8 like the source, whereas the item takes cp1251.
        item->SetCaption(Utf8ToCp1251(design.caption));
        menu.addAction(item);
        this->*design.item = item;
    }
    // N23 and N3 have the caption "-" and look like mere separator lines, yet they carry commands:
    // F5 completes the word and Ctrl+Z undoes the last line. Dropping either row as decoration
    // would lose its key.
    N23->setShortcut(QKeySequence(Qt::Key_F5));
    N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The window starts with the first settings, so the reset is marked as done; the colour and
    // font commands take the mark away.
    N13->SetChecked(true);
    CpuUser1->SetChecked(true);

    N2->OnClick([this] { N2Click(); });
    N3->OnClick([this] { N3Click(); });
    N4->OnClick([this] { N4Click(); });
    N22->OnClick([this] { N22Click(); });
    N23->OnClick([this] { N23Click(); });
    N24->OnClick([this] { N24Click(); });
    CpuUser1->OnClick([this] { CpuUser1Click(); });
    Cpu31->OnClick([this] { Cpu31Click(); });
    N38->OnClick([this] { N38Click(); });

    N36 = new TMenuItem(this);
    N36->setObjectName("N36");
    N36->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // A short cut works only while its action belongs to a widget. N36 is in no menu, so it is
    // added to the window itself.
    addAction(N36);
    N36->OnClick([this] { N36Click(); });
    N12->OnClick([this] { N12Click(); });
    BuildAppearanceCommands();
}

// An item turns into a submenu when its first child arrives, and later children find the same
// menu. N18, for instance, makes the menu of N17, and N19 and N20 join it. The window is the
// parent of the new menu because setMenu does not take ownership.
QMenu& TForm1::SubmenuOf(TMenuItem& item) {
    if (!item.menu()) item.setMenu(new QMenu(this));
    return *item.menu();
}

// Each player is a child of the window and is freed with it. The field is set only after the
// player has been constructed, so a player whose construction throws leaves its field null.
void TForm1::OpenPlayers(TSoundDevice& sound) {
    for (const TPlayerDesign& design : kPlayers) {
        auto* player = new TMediaPlayer(design.waveFile, sound, this);
        player->setObjectName(design.name);
        this->*design.player = player;
    }
}

// Creates the timers in table order, on which their order of ticking rests, so the loop must not
// be rearranged.
void TForm1::BuildTimers() {
    for (const TTimerDesign& design : kTimers) {
        auto* timer = new TTimer(this);
        timer->setObjectName(design.name);
        // Set before the timer is switched on, so that its first wait already has the intended
        // length.
        timer->SetInterval(design.interval);
        timer->SetEnabled(design.on);
        // The handler pointer is copied into the lambda, because the loop's reference is gone by
        // the time the timer ticks.
        timer->OnTimer([this, handler = design.handler] { (this->*handler)(); });
        this->*design.timer = timer;
    }
}

}  // namespace kolvar
