#pragma once
// Keys as the platform delivers them to a window: each press goes through
// Qt's whole path (short cut override, short cut map, the focused widget and
// its parents), and its release follows. Modifiers held are only reported,
// not pressed: press Shift or Ctrl themselves as keys of their own.
#include <QEvent>
#include <QString>
#include <QTest>
#include <QWindow>

namespace kolvar::testing {

inline void PressKey(QWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}, bool autoRepeat = false) {
    qt_handleKeyEvent(&window, QEvent::KeyPress, key, modifiers, text, autoRepeat);
    qt_handleKeyEvent(&window, QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QCoreApplication::processEvents();
}

// A character typed without modifiers, Cyrillic included (UTF-8).
inline void TypeCharacter(QWindow& window, const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    PressKey(window, text.toUpper().at(0).unicode(), Qt::NoModifier, text);
}

}  // namespace kolvar::testing
