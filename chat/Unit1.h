#pragma once
// The main window: input line, dialogue pane, status bar, menus and the
// thirteen timers that pace the whole program. It is the dialogue engine's
// shell; the engine reaches it only through TDialogueShell.
#include <QMainWindow>
#include <QPalette>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DialogueEngine.h"
#include "engine/DialogueShell.h"
#include "platform/PrefixIndex.h"
#include "platform/ui/ColourDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/LineStyle.h"
#include "settings/ConfigFile.h"
#include "settings/StyleText.h"

class QFrame;
class QMenu;

namespace kolvar {

class TDialoguePane;
class TForm2;
class TForm3;
class TForm4;
class TEdit;
class TMediaPlayer;
class TMenuItem;
class TPushButton;
class TSoundDevice;
class TSpeedButton;
class TStatusBar;
class TTimer;
class TWindowGeometry;

// The input line's font preset: name and style; its size is always 8.
struct TFontPreset {
    std::string name = "MS Sans Serif";  // cp1251
    TFontStyle style;
};

class TForm1 : public QMainWindow, public TDialogueShell {
    Q_OBJECT

public:
    // Builds the window from its design, opens the six players and runs
    // FormCreate, whose failure is reported and leaves the window standing.
    // Throws EFileOpenError when a wave file cannot be opened: then there is
    // no window.
    TForm1(TSoundDevice& sound, TRandom& random, const TClock& clock);
    ~TForm1() override;

    // Visible controls (owned by the window).
    QFrame* TabControl1 = nullptr;
    TDialoguePane* RE1 = nullptr;
    QFrame* TabControl2 = nullptr;
    TEdit* Input = nullptr;
    TSpeedButton* Cancel = nullptr;
    TSpeedButton* EnRus = nullptr;
    TSpeedButton* Speak = nullptr;
    TPushButton* Talk = nullptr;
    TStatusBar* SB1 = nullptr;

    // Menu items of MainMenu1.
    TMenuItem *N1 = nullptr, *N2 = nullptr, *N23 = nullptr, *N17 = nullptr, *N18 = nullptr, *N19 = nullptr,
              *N20 = nullptr, *N3 = nullptr, *N4 = nullptr;
    TMenuItem *N5 = nullptr, *N6 = nullptr, *N21 = nullptr, *N16 = nullptr, *N9 = nullptr, *N7 = nullptr,
              *User1 = nullptr, *Cpu1 = nullptr, *Mystring2 = nullptr, *N10 = nullptr, *User2 = nullptr,
              *Cpu2 = nullptr, *Mystring1 = nullptr, *N8 = nullptr, *N13 = nullptr;
    TMenuItem *N25 = nullptr, *N22 = nullptr, *N24 = nullptr, *N40 = nullptr, *N14 = nullptr, *N37 = nullptr,
              *CpuUser1 = nullptr, *Cpu31 = nullptr, *N38 = nullptr;
    TMenuItem *N11 = nullptr, *N12 = nullptr;
    // Ctrl+S, the layout conversion: a command of the window that no menu shows.
    TMenuItem* N36 = nullptr;

    TTimer *T1 = nullptr, *T2 = nullptr, *T3 = nullptr, *T4 = nullptr, *T5 = nullptr, *T6 = nullptr, *T7 = nullptr,
           *T8 = nullptr, *T9 = nullptr, *T10 = nullptr, *T11 = nullptr, *T12 = nullptr, *T13 = nullptr;

    TMediaPlayer *MP1 = nullptr, *MP2 = nullptr, *MP3 = nullptr, *MP4 = nullptr, *MP5 = nullptr, *MP6 = nullptr;

    // Ticks of the leave effect so far; it exits at kLeaveTicks.
    int Tag = 0;
    static constexpr int kLeaveTicks = 80;

    // The auxiliary windows, set by the program block once they exist.
    TForm2* Form2 = nullptr;  // "Редактор": the exchange-file dialog
    TForm3* Form3 = nullptr;  // "О программе": the About box
    TForm4* Form4 = nullptr;  // "Виртуальная клавиатура"

    // Data the window owns.
    TConfigFile ConfigFile;
    std::vector<std::string> LoadtxtCpuCpu;  // the exchange file as last read
    TLineStyle UserLineStyle;
    TLineStyle CpuLineStyle;
    TFontPreset InputFontPreset;

    // Speed Word: "Base\dictionary.dat" in file order, the line of the shown
    // candidate (-1 for none; the next lookup starts after it) and the rest
    // of the candidate after the typed word, as stored (cp1251), which F5
    // appends here and on the virtual keyboard.
    TPrefixIndex SpeedWord;
    std::int32_t SpeedWordIndex = -1;
    std::string WordCompletion;

    // The appearance commands' dialogs. ColorDialog1 is shared by the window,
    // pane and input backgrounds, the button captions and the input text; the
    // others open preset with UserLineStyle, CpuLineStyle and InputFontPreset
    // and hand the confirmed choice back to them.
    TColourDialog ColorDialog1, ColorDialog2, ColorDialog3;
    TFontDialog FontDialog1, FontDialog2, FontDialog3;

    // Handlers.
    void FormCreate();
    void T1Timer();
    void TalkClick();
    void SpeakClick();
    void N2Click();
    void CancelClick();
    void N3Click();
    void N4Click();
    void N22Click();
    void InputChange();
    void N24Click();
    void T11Timer();
    // Every key-down of every window of the program, before the short cuts
    // and the focused control: steps through the candidates.
    void AppMessageHook(int key);
    void N23Click();
    void EnRusClick();
    void N36Click();
    void T5Timer();
    void T2Timer();
    void T3Timer();
    void T4Timer();
    void T7Timer();
    void T8Timer();
    void T9Timer();
    void T10Timer();
    void T12Timer();
    void T13Timer();
    void N12Click();
    void N40Click();
    void N6Click();
    void N21Click();
    void N16Click();
    void N9Click();
    void User1Click();
    void Cpu1Click();
    void Mystring2Click();
    void User2Click();
    void Cpu2Click();
    void Mystring1Click();
    void N13Click();
    // The Cpu\Cpu mode (Unit1Exchange.cpp).
    void CpuUser1Click();  // "&Cpu\User": the phrase comes from the input line
    void Cpu31Click();     // "C&pu\Cpu": the phrase comes from the exchange file
    void T6Timer();        // reads the exchange file, then arms Enter or sends
    void N38Click();       // "Ре&дактор": opens the exchange-file dialog
    void ReadExchangeFile();

    // TDialogueShell.
    void ShowUserLine(const std::string& text) override;
    void ShowCpuLine(const std::string& text) override;
    void PlayUserSound() override;
    void PlayCpuSound() override;
    void ArmLeaveTimer(bool on) override;
    void ArmRemarkTimer(bool on) override;
    void ArmFollowUpTimer(bool on) override;
    void SetFollowUpInterval(int milliseconds) override;
    void SetBusyCursor(bool on) override;
    void ClearInputLine() override;
    void WriteExchangeFile(const std::string& text) override;
    void ShowLoadingState(bool on) override;
    void ShowBaseCounts(int mainLines, int branchLines) override;
    void ShowExpressionCounts(TExpressionItem item, int count) override;
    void ClearDialoguePane() override;
    void CloseMainWindow() override;
    TDialogueMode DialogueMode() const override;
    std::string InputText() const override;
    std::string ExchangeLine0() const override;

    // The path of the exchange file at this moment.
    std::string ExchangePath() const;

    const TDialogueEngine& Engine() const { return engine_; }
    // Outer place and size; the user cannot resize the window, code does.
    TWindowGeometry& Geometry() { return *geometry_; }

    // N23, the F5 completion item, is usable only while status panel 0 shows
    // a Speed Word candidate; the keyboard's poll keeps it too.
    void FollowCompletionItem();

protected:
    // Every timer stops with the window, so no late tick runs after it.
    void closeEvent(QCloseEvent* event) override;

private:
    // The design (Unit1Design.cpp).
    void BuildControls();
    void BuildMenu();
    void BuildTimers();
    void OpenPlayers(TSoundDevice& sound);
    // Made at the first item put into it.
    QMenu& SubmenuOf(TMenuItem& item);

    // FormCreate's settings (Unit1Settings.cpp).
    void ApplySettings();

    // Speed Word's lookup found no candidate (Unit1SpeedWord.cpp).
    void ShowNoCandidate();

    // The appearance commands (Unit1Appearance.cpp).
    void BuildAppearanceCommands();
    // Runs ColorDialog1 and, after OK, gives `control` its colour in `role`.
    void ChooseControlColour(QWidget& control, QPalette::ColorRole role);
    // Runs the dialog preset with `style`; OK takes its colour into `style`
    // and the pane's selection attributes.
    void ChooseLineColour(TColourDialog& dialog, TLineStyle& style);
    // Runs the dialog preset with `style`'s font; OK takes it into `style`
    // and its name into the pane's selection attributes, which take the
    // dialog's size and style whether OK or Cancel.
    void ChooseLineFont(TFontDialog& dialog, TLineStyle& style);

    // The effects (Unit1Effects.cpp).
    bool StartEffectSwitchedOff();
    void SetTopMenusEnabled(bool enabled);
    int DrawAtLeast(int least, int most);

    TRandom& random_;
    TDialogueEngine engine_;
    std::unique_ptr<TWindowGeometry> geometry_;
    // Config.ini line 3 could not be read: the start effect stays off for the run.
    bool startEffectUnreadable_ = false;
};

}  // namespace kolvar
