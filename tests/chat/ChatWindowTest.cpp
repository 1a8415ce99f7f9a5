/*
 * Gives each test a complete run folder first and a main window only when it is asked for, so a
 * test can alter files in between. The windows draw on the fixture's own sound device, random
 * draws and clock, which the test scripts or inspects. Phrases go in and pane lines come out as
 * UTF-8, converted to and from Cp1251 here, so tests compare plain literals.
 */
#include "ChatWindowTest.h"

#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>

#include "platform/Cp1251.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpeedButton.h"

namespace kolvar::testing {
namespace {

// A valid wave file of two silent samples.
std::string ShortWave() {
    // Unsigned, because values such as 0x80 do not fit a signed char and would not compile in
    // braces.
    const unsigned char bytes[] = {
        'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W',  'A',  'V', 'E',                                                  //
        'f', 'm', 't', ' ', 16, 0, 0, 0, 1,    0,    1,   0,   0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0,  //
        'd', 'a', 't', 'a', 2,  0, 0, 0, 0x80, 0x80,
    };
    // The length is passed because the data holds zero bytes, at the first of which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace

std::string TChatWindowTest::TinyBitmap() {
    const unsigned char bytes[] = {
        'B',  'M',  70,  0, 0,    0,    0, 0, 0,   0, 54, 0, 0,   0,                                     //
        40,   0,    0,   0, 2,    0,    0, 0, 2,   0, 0,  0, 1,   0,   24,  0, 0, 0, 0, 0, 16, 0, 0, 0,  //
        0x13, 0x0B, 0,   0, 0x13, 0x0B, 0, 0, 0,   0, 0,  0, 0,   0,   0,   0,                           //
        0,    0,    255, 0, 255,  0,    0, 0, 255, 0, 0,  0, 255, 255, 255, 0, 0, 0,                     //
    };
    // Built with its length, for the zero bytes in it.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Every answer text is different, so a test can tell from the pane which file an answer came from:
// "hi" gets "Понятно." of W2.Dat.
TChatWindowTest::TChatWindowTest() {
    folder_.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Здравствуй!;", "КАК ДЕЛА^Хорошо.;"});
    folder_.WriteLines("Base/W1.Dat", {"Не знаю."});
    folder_.WriteLines("Base/W2.Dat", {"Понятно."});
    folder_.WriteLines("Base/Povtor.Dat", {"Ты повторяешься."});
    folder_.WriteLines("Base/X.Dat", {"Не ругайся."});
    folder_.WriteLines("Base/BigString.Dat", {"Как длинно."});
    folder_.WriteLines("Base/CPUpvt.dat", {"Опять то же."});
    folder_.WriteLines("Base/AI.dat", {"Замечания", "Интересно."});
    folder_.WriteLines("Base/Begin.dat", {"Добрый день!"});
    folder_.WriteLines("Base/Pause.Dat", {"Ты здесь?"});
    folder_.WriteLines("Base/Collection.Dat", {});
    folder_.WriteLines("Base/Log.dat", {});
    // All six share the same bytes; tests tell the sounds apart by file name.
    for (const char* wave : {"KeyBoard", "Button1", "Button2", "Button3", "CpuSound", "Close"})
        folder_.WriteBytes(std::string("Sound/") + wave + ".wav", ShortWave());
    folder_.WriteBytes("Images/Foto.bmp", TinyBitmap());
    folder_.WriteLines("ReadMe.Txt", {"История программы."});
    WriteConfig(ConfigLines());
}

// The main window comes first, since the others take a reference to it. It gets plain pointers to
// them while the fixture keeps ownership, so a test that puts its own window there must restore
// the pointer before that window goes.
TForm1& TChatWindowTest::Form() {
    if (!form_) {
        form_ = std::make_unique<TForm1>(sound_, random_, clock_);
        form2_ = std::make_unique<TForm2>(*form_);
        form_->Form2 = form2_.get();
        form3_ = std::make_unique<TForm3>(*form_);
        form_->Form3 = form3_.get();
        form4_ = std::make_unique<TForm4>(*form_);
        form_->Form4 = form4_.get();
    }
    return *form_;
}

TForm4& TChatWindowTest::Keyboard() { return *Form().Form4; }

std::vector<std::string> TChatWindowTest::ConfigLines() {
    return {
        "[kolvar]",
        "Visual effect=Yes",
        "Sound effect=Yes",
        "",
        "",
        "",
        "Colour main background=255",
        "Colour background fields output Strings=65280",
        "Colour background fields input Strings=16711680",
        "",
        "",
        "Colour fonts push buttons on panels \"To speak\"=128",
        "Colour fonts push buttons on panels \"Cansel\"=32768",
        "Colour fonts push buttons on panels \"En/Rus\"=8388608",
        "Colour Strings \"User\"=170",
        "Colour Strings \"Cpu\"=43520",
        "Colour Strings \"My String\"=11141120",
        "",
        "Font 1=Times New Roman",
        "Style 1=[fsBold]",
        "Size 1=12",
        "",
        "Font 2=Courier New",
        "Style 2=[fsItalic]",
        "Size 2=10",
        "",
        "Font 3=Arial",
        "Style 3=[fsBold,fsItalic]",
        "Size 3=8",
        "",
        "Adres=D:\\Txt.Dat",
    };
}

void TChatWindowTest::WriteConfig(const std::vector<std::string>& utf8Lines) const {
    folder_.WriteLines("Config.ini", utf8Lines);
}

void TChatWindowTest::RemoveFile(const std::string& relativePath) const {
    // Removing a file that is not there is no error.
    std::filesystem::remove(folder_.Path() / relativePath);
}

std::vector<std::string> TChatWindowTest::PaneLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < Form().RE1->LineCount(); ++i) lines.push_back(Cp1251ToUtf8(Form().RE1->LineText(i)));
    return lines;
}

void TChatWindowTest::ScriptStartEffect(int jumps, int left, int top) {
    random_.Script({jumps});
    // With (2, 10, 20) the script receives 2, then 10, 20 and again 10, 20; with no jumps, just
    // the count.
    for (int jump = 0; jump < jumps; ++jump) random_.Script({left, top});
}

std::string TChatWindowTest::LineLook(int line) {
    const QTextBlock block = Form().RE1->document()->findBlockByNumber(line);
    // The first fragment stands for the whole line, so the line must hold text: an empty block has
    // no fragment.
    const QTextCharFormat format = block.begin().fragment().charFormat();
    return block.text().toStdString() + " | " + std::to_string(NumberFromColour(format.foreground().color())) + " | " +
           format.fontFamilies().toStringList().value(0).toStdString() + " | " +
           std::to_string(static_cast<int>(format.fontPointSize())) + " |" +
           (format.fontWeight() == QFont::Bold ? " bold" : "") + (format.fontItalic() ? " italic" : "");
}

void TChatWindowTest::Say(const std::string& utf8Phrase) {
    // Changing the text plays the key sound already, so a test that checks the sounds of sending
    // sets the text itself and clears the record before the click.
    Form().Input->SetText(Utf8ToCp1251(utf8Phrase));
    Form().Speak->Click();
}

}  // namespace kolvar::testing
