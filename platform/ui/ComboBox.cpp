/*
 * Sets up editing once in the constructor, then converts between cp1251 and Qt's text on each
 * call.
 */
#include "platform/ui/ComboBox.h"

#include <QCompleter>
#include <QLineEdit>

#include "platform/ui/WidgetText.h"

namespace kolvar {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Needs setEditable(true) first: a box has no completer until it is editable.
    completer()->setCaseSensitivity(Qt::CaseSensitive);
}

void TComboBox::AddItem(std::string_view cp1251) { addItem(ToQString(cp1251)); }

std::string TComboBox::Text() const { return ToCp1251(currentText()); }

void TComboBox::SetText(std::string_view cp1251) { setEditText(ToQString(cp1251)); }

}  // namespace kolvar
