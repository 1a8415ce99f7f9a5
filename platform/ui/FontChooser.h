#pragma once
// The window behind TFontDialog: face, style, size and a sample. It offers no
// effects (underline, strike-out, colour), and it can be held to one size,
// neither of which Qt's own font dialog can do.
#include <QDialog>
#include <optional>

#include "platform/ui/FontDialog.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kolvar {

class TFontChooser : public QDialog {
    Q_OBJECT

public:
    // A preset face the system lacks is offered too, spelled as given.
    TFontChooser(const TFontChoice& preset, std::optional<int> onlySize, QWidget* parent = nullptr);

    TFontChoice Choice() const;

private:
    void ShowSizeInList(const QString& text);
    void UpdateSampleAndOk();

    QListWidget* faces_;
    QListWidget* styles_;
    QLineEdit* size_;
    QListWidget* sizes_;
    QLabel* sample_;
    QDialogButtonBox* buttons_;
    QPushButton* ok_;
};

}  // namespace kolvar
