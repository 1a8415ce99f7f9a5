#pragma once
// kolvarset's one window: the effect switches, colours and fonts of the chat
// program, each stored in Config.ini the moment it is changed. Its own
// namespace keeps it apart from the chat program's TForm1.
#include <QMainWindow>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/ColourDialog.h"
#include "platform/ui/FontDialog.h"
#include "settings/ConfigFile.h"

class QFrame;

namespace kolvar {

class TCheckBox;
class TComboBox;
class TGroupBox;
class TMenuItem;
class TSpeedButton;

namespace config {

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window from its design and runs FormCreate, whose failure is
    // reported and leaves the window standing.
    TForm1();
    ~TForm1() override;

    QFrame* Panel1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;  // "Визуальные эффекты"
    TCheckBox* CheckBox2 = nullptr;  // "Звуковые эффекты"
    TGroupBox* GroupBox1 = nullptr;  // "Настройки фона:"
    TSpeedButton *SB1 = nullptr, *SB2 = nullptr, *SB3 = nullptr;
    TGroupBox* GroupBox2 = nullptr;  // "Настройки шрифта: "
    TSpeedButton *SB4 = nullptr, *SB5 = nullptr, *SB6 = nullptr;
    TComboBox* ComboBox1 = nullptr;  // SB4's button: "To speak", "Cansel", "En/Rus"
    TComboBox* ComboBox2 = nullptr;  // SB5's kind of text: "User", "Cpu", "My String"
    TComboBox* ComboBox3 = nullptr;  // SB6's kind of text: "User", "Cpu", "My String"
    TComboBox* ComboBox4 = nullptr;  // SB6's property: "Font", "Style", "Size"

    TMenuItem* N1 = nullptr;  // "Система"
    TMenuItem* N2 = nullptr;  // "Выход"

    TConfigFile Config;
    TColourDialog CD;  // shared by the five colour buttons for the run
    TFontDialog FD;

    // Handlers.
    void FormCreate();
    void CheckBox1Click();
    void CheckBox2Click();
    void SB1Click();
    void SB2Click();
    void SB3Click();
    void SB4Click();
    void SB5Click();
    void SB6Click();
    void N2Click();

private:
    // The design (ConfigDesign.cpp).
    void BuildControls();
    void BuildMenu();

    // After OK in CD: its colour number under `key`; with no key the file is
    // still saved as it is.
    void StoreChosenColour(const std::optional<std::string>& key);
    void Store(const std::optional<std::string>& key, std::string_view value);
};

}  // namespace config
}  // namespace kolvar
