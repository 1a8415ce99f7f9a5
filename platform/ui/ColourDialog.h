#pragma once
// The colour dialog: keeps the last colour confirmed in it for the run and
// opens preset with it.
class QWidget;

namespace kolvar {

class TColourDialog {
public:
    int Colour() const { return colour_; }  // colour number (red + 256*green + 65536*blue); 0 at start
    void SetColour(int colour) { colour_ = colour; }
    // Modal. Opens preset with Colour(); OK takes the chosen colour and returns
    // true; Cancel keeps it and returns false.
    bool Execute(QWidget* parent);

private:
    int colour_ = 0;
};

}  // namespace kolvar
