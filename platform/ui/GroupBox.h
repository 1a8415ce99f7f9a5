#pragma once
// A group box whose caption has a colour of its own. The colour stays with
// the caption: the controls inside keep theirs (a palette's text colour
// would pass to them).
#include <QGroupBox>
#include <optional>

namespace kolvar {

class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr);

    // A colour number (red + 256 * green + 65536 * blue).
    void SetCaptionColour(int colourNumber);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> captionColour_;
};

}  // namespace kolvar
