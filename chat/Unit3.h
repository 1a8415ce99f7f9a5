#pragma once
// "О программе": the About box. The program's development facts, the
// author's picture with its hint, the contact line and, below, the history
// read from "ReadMe.Txt", which "История" shows and hides by the window's
// height. Opened modal by hand from the main window; "Закрыть" gives it back.
#include <memory>

#include "platform/ui/AuxiliaryWindow.h"

class QFrame;
class QLabel;

namespace kolvar {

class TForm1;
class TImage;
class TMemo;
class TPushButton;
class TWindowGeometry;

class TForm3 : public TAuxiliaryWindow {
    Q_OBJECT

public:
    // The outer heights: the upper part alone, and both parts.
    static constexpr int kShortHeight = 179;
    static constexpr int kTallHeight = 327;

    // Builds the window hidden and runs FormCreate, whose failure (no picture)
    // is reported and leaves the box working without it.
    explicit TForm3(TForm1& form1);
    ~TForm3() override;

    QFrame* TabControl1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label2 = nullptr;        // "АВТОР ПРОДУКТА:"
    TImage* Inform = nullptr;        // the author's picture
    QLabel* Label1 = nullptr;        // the development facts
    QLabel* Label3 = nullptr;        // the contact line
    TPushButton* Button1 = nullptr;  // "История"
    TPushButton* Button2 = nullptr;  // "Закрыть"
    QFrame* TabControl2 = nullptr;
    TMemo* Memo1 = nullptr;  // the history

    // The outer height, the original frame and title bar included, whatever
    // the window manager at hand draws around the box.
    int Height() const;
    void SetHeight(int height);

    void FormCreate();
    void Button1Click();
    void Button2Click();

private:
    TForm1& form1_;
    std::unique_ptr<TWindowGeometry> geometry_;
};

}  // namespace kolvar
