// The appearance commands: "Full Screen" of "Сервис".
#include "chat/Unit1.h"
#include "platform/Cp1251.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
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
