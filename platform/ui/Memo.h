#pragma once
// A read-only memo with both scroll bars (lines never wrap) that shows a
// cp1251 text file.
#include <QPlainTextEdit>
#include <string>
#include <string_view>
#include <vector>

namespace kolvar {

class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    // Replaces the text with the file's lines. Throws EFileOpenError naming
    // the file and then keeps the text it had.
    void LoadFromFile(std::string_view cp1251Path);
    // cp1251, one entry a line.
    std::vector<std::string> Lines() const;
};

}  // namespace kolvar
