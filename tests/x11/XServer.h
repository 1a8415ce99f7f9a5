#pragma once
// What the X server says about the windows, asked with the standard X tools
// (xwininfo, xprop, xdotool) rather than Qt, and input the server delivers
// as a user's would be.
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <string>

class QWidget;

namespace kolvar::testing {

using TXWindow = unsigned long;

// The X window of a top-level widget: its inside, without any frame.
TXWindow XWindowOf(const QWidget& window);
bool IsViewable(TXWindow window);
// The place on the screen and the size of `window`; an empty rectangle once
// it is gone.
QRect XGeometry(TXWindow window);
// The child of the root window that holds `window`: the frame a window
// manager put around it, or the window itself without one.
TXWindow TopLevelOf(TXWindow window);
// Whether `upper` stands above `lower` in the root window's stacking order,
// each with its frame.
bool IsAbove(TXWindow upper, TXWindow lower);
// The window holding the keyboard focus, with its frame.
TXWindow FocusedTopLevel();
// The names of the root window's properties, and their removal.
QStringList RootPropertyNames();
void RemoveRootProperties(const QStringList& names);

// A left click at a point of the screen.
void ClickAt(QPoint screenPoint);
// A press and release of one key, named by its keysym ("Tab").
void PressKey(const char* keysym);
// Where KOLVAR_X11_SCREENSHOTS names a folder, saves the whole screen there
// as `name`.png.
void SaveScreenshot(const std::string& name);

}  // namespace kolvar::testing
