// kolvarset's window as designed.
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "config/Config.h"
#include "platform/Cp1251.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/FormDesign.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"

namespace kolvar::config {
namespace {

constexpr int kClientWidth = 593;
constexpr int kClientHeight = 154;
constexpr int kComboHeight = 21;

// The kind of control is settled at compile time: a class with setTitle, such as TGroupBox, gets
// the caption as its title, while check boxes and buttons get it as their text.
template <class Control>
Control* PlaceCaptioned(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const char* caption) {
    Control* control = Place<Control>(parent, name, left, top, width, height);
    if constexpr (requires { control->setTitle(Text(caption)); })
        control->setTitle(Text(caption));
    else
        control->setText(Text(caption));
    return control;
}

// The items are also lookup texts: Config.cpp compares them with its tables, so a changed spelling
// here needs the same change there.
TComboBox* PlaceCombo(QWidget* parent, const char* name, int left, int top, int width,
                      std::initializer_list<const char*> items) {
    TComboBox* combo = Place<TComboBox>(parent, name, left, top, width, kComboHeight);
    for (const char* item : items) combo->AddItem(item);
    return combo;
}

}  // namespace

// FormCreate comes last because it may clear CheckBox1 and CheckBox2, which BuildControls creates.
TForm1::TForm1() {
    BuildControls();
    BuildMenu();
    RunGuarded("Form1", [this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
    setObjectName("Form1");
    setWindowTitle(Text("-=КОЛЬВАРИН=-   Конфигурация программы   [v1.00]"));
    // Naming the flags one by one replaces the default set and so leaves out the maximise button,
    // in keeping with the fixed size set at the end.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setObjectName("Form1Client");
    client->setFixedSize(kClientWidth, kClientHeight);
    // Set on the client and not on the window, so the controls inside inherit it and the menu bar,
    // which is no child of the client, keeps its own font.
    client->setFont(DesignFont());
    setCentralWidget(client);

    Panel1 = PlaceFrame(client, "Panel1", 0, 0, 593, 153);

    // Ticked as designed, before their handlers are set.
    CheckBox1 = PlaceCaptioned<TCheckBox>(Panel1, "CheckBox1", 11, 8, 134, 17, "Визуальные эффекты");
    // FormCreate relies on this tick: it only ever clears a box and leaves it alone when the file
    // says "Yes".
    CheckBox1->setChecked(true);
    CheckBox1->OnClick([this] { CheckBox1Click(); });
    CheckBox2 = PlaceCaptioned<TCheckBox>(Panel1, "CheckBox2", 264, 8, 129, 17, "Звуковые эффекты");
    CheckBox2->setChecked(true);
    CheckBox2->OnClick([this] { CheckBox2Click(); });

    GroupBox1 = PlaceCaptioned<TGroupBox>(Panel1, "GroupBox1", 8, 32, 281, 113, "Настройки фона:");
    GroupBox1->SetCaptionBold();
    SB1 = PlaceCaptioned<TSpeedButton>(GroupBox1, "SB1", 8, 32, 265, 22, "Цвет основного фона");
    SB1->OnClick([this] { SB1Click(); });
    SB2 = PlaceCaptioned<TSpeedButton>(GroupBox1, "SB2", 8, 56, 265, 22, "Цвет фона поля вывода реплик");
    SB2->OnClick([this] { SB2Click(); });
    SB3 = PlaceCaptioned<TSpeedButton>(GroupBox1, "SB3", 8, 80, 265, 22, "Цвет фона поля ввода реплик");
    SB3->OnClick([this] { SB3Click(); });

    GroupBox2 = PlaceCaptioned<TGroupBox>(Panel1, "GroupBox2", 304, 32, 281, 113, "Настройки шрифта: ");
    GroupBox2->SetCaptionBold();
    SB4 = PlaceCaptioned<TSpeedButton>(GroupBox2, "SB4", 8, 32, 177, 22, "Цвет шрифтов кнопок");
    SB4->OnClick([this] { SB4Click(); });
    ComboBox1 = PlaceCombo(GroupBox2, "ComboBox1", 192, 32, 81, {"To speak", "Cansel", "En/Rus"});
    SB5 = PlaceCaptioned<TSpeedButton>(GroupBox2, "SB5", 8, 56, 177, 22, "Цвет реплик");
    SB5->OnClick([this] { SB5Click(); });
    ComboBox2 = PlaceCombo(GroupBox2, "ComboBox2", 192, 56, 81, {"User", "Cpu", "My String"});
    SB6 = PlaceCaptioned<TSpeedButton>(GroupBox2, "SB6", 8, 80, 113, 22, "Параметры шрифта");
    SB6->OnClick([this] { SB6Click(); });
    // Two combo boxes share this row with SB6, and the right edge still lines up with the rows
    // above: 216 + 57 = 273, as 192 + 81 = 273.
    ComboBox3 = PlaceCombo(GroupBox2, "ComboBox3", 128, 80, 81, {"User", "Cpu", "My String"});
    ComboBox4 = PlaceCombo(GroupBox2, "ComboBox4", 216, 80, 57, {"Font", "Style", "Size"});

    // Each call puts its second control right after its first, so the calls form a chain and their
    // order matters. Tab goes from CheckBox1 through the four combo boxes to CheckBox2, although
    // CheckBox2 was created second.
    setTabOrder(CheckBox1, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, ComboBox3);
    setTabOrder(ComboBox3, ComboBox4);
    setTabOrder(ComboBox4, CheckBox2);

    // This is the main window's own layout; it follows the client's fixed 593 by 154 and makes
    // room for the menu bar that BuildMenu adds afterwards.
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // a single fixed border: not resizable
}

void TForm1::BuildMenu() {
    // QMainWindow creates its menu bar at the first call of menuBar(), so no separate construction
    // is needed.
    menuBar()->setObjectName("MainMenu1");
    N1 = new TMenuItem(menuBar());
    N1->setObjectName("N1");
    N1->SetCaption(Utf8ToCp1251("Система"));
    // The form is the parent because setMenu does not take ownership of the menu.
    N1->setMenu(new QMenu(this));
    menuBar()->addAction(N1);
    N2 = new TMenuItem(N1->menu());
    N2->setObjectName("N2");
    N2->SetCaption(Utf8ToCp1251("Выход"));
    N1->menu()->addAction(N2);
    N2->OnClick([this] { N2Click(); });
}

}  // namespace kolvar::config
