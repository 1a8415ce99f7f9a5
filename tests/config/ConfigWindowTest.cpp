/*
 * Prepares the run folder and drives the window for the tests built on this fixture. The
 * constructor writes the starting Config.ini; the window is built later, by the first call of
 * Form(), SetCombos() or ClickButton(), and then kept for the whole test. The tests give the
 * file's lines in UTF-8, while the Config.ini on disk is Cp1251.
 */
#include "ConfigWindowTest.h"

#include "platform/Cp1251.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/SpeedButton.h"

namespace kolvar::testing {

TConfigWindowTest::TConfigWindowTest() { folder_.WriteLines("Config.ini", ConfigLines()); }

config::TForm1& TConfigWindowTest::Form() {
    if (!form_) form_ = std::make_unique<config::TForm1>();
    return *form_;
}

std::vector<std::string> TConfigWindowTest::ConfigLines() {
    // Tests address these lines by position, comment lines included, so inserting one shifts every
    // number after it. The colours and sizes are all different, which makes a value taken from the
    // wrong line stand out.
    return {
        "[Настройки]",
        "Visual effect=Yes",
        "Sound effect=Yes",
        "//",
        "//Цвета окна и полей",
        "//",
        "Colour main background=12632256",
        "Colour background fields output Strings=12632257",
        "Colour background fields input Strings=12632258",
        "//",
        "//Цвета надписей и строк",
        "Colour fonts push buttons on panels \"To speak\"=1",
        "Colour fonts push buttons on panels \"Cansel\"=2",
        "Colour fonts push buttons on panels \"En/Rus\"=3",
        "Colour Strings \"User\"=4",
        "Colour Strings \"Cpu\"=5",
        "Colour Strings \"My String\"=6",
        "//Шрифт строк пользователя",
        "Font 1=MS Sans Serif",
        "Style 1=[]",
        "Size 1=8",
        "//Шрифт строк программы",
        "Font 2=Courier New",
        "Style 2=[fsBold]",
        "Size 2=9",
        "//Шрифт поля ввода",
        "Font 3=Arial",
        "Style 3=[fsItalic]",
        "Size 3=10",
        "//Файл обмена Cpu\\Cpu",
        "Adres=D:\\Txt.Dat",
    };
}

void TConfigWindowTest::WriteConfigWithLfEnds(const std::vector<std::string>& utf8Lines) const {
    std::string bytes;
    for (const std::string& line : utf8Lines) bytes += Utf8ToCp1251(line) + "\n";
    folder_.WriteBytes("Config.ini", bytes);
}

void TConfigWindowTest::SetCombos(const char* combo1, const char* combo2, const char* combo3, const char* combo4) {
    TComboBox* combos[] = {Form().ComboBox1, Form().ComboBox2, Form().ComboBox3, Form().ComboBox4};
    const char* texts[] = {combo1, combo2, combo3, combo4};
    for (int i = 0; i < 4; ++i)
        if (texts[i]) combos[i]->SetText(texts[i]);
}

void TConfigWindowTest::ClickButton(const char* name) {
    TSpeedButton* button = Form().findChild<TSpeedButton*>(name);
    // ASSERT_TRUE leaves only this helper; the calling test goes on without the click.
    ASSERT_TRUE(button) << name;
    button->Click();
}

}  // namespace kolvar::testing
