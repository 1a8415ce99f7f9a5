#pragma once
// An editable drop-down list: the user picks an item or types any text, and
// the text stays exactly as typed. Qt would complete and match items without
// regard to case, so Enter after "to speak" would show the item "To speak";
// nor does Enter add the typed text as an item.
#include <QComboBox>
#include <string>
#include <string_view>

namespace kolvar {

class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    // cp1251. The text shown is the first item's once items are added.
    void AddItem(std::string_view cp1251);
    std::string Text() const;
    void SetText(std::string_view cp1251);
};

}  // namespace kolvar
