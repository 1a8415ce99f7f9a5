#pragma once
// The application's key hook: sees every key-down of every window of the
// program exactly once, before the menu short cuts and the focused control,
// and never consumes it. Auto-repeats and lone modifier keys are key-downs;
// keys pressed while Alt is held, Alt itself and F10 are system keys, not
// key-downs. Keys typed while a modal dialog, a message box or an open menu
// has the keyboard belong to that loop and are not seen.
#include <QObject>
#include <functional>
#include <string>

namespace kolvar {

// Calls `handler` with the Qt key code (Qt::Key) of each key-down, inside the
// error guard on behalf of `source`, for as long as `owner` lives.
void InstallKeyHook(QObject& owner, std::string source, std::function<void(int key)> handler);

}  // namespace kolvar
