/*
 * Fills the lists from the preset, then connects the controls so that they follow one another. The
 * text in size_ is the size that counts: a pick in sizes_ is copied into it, and ShowSizeInList
 * marks the entry that matches what is typed. A change of face, style or size ends in
 * UpdateSampleAndOk, which allows OK only for a complete choice and then restyles the sample.
 * Choice reads the controls afresh, so no copy of the choice is stored.
 */
#include "platform/ui/FontChooser.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

// Row = bold + 2 * italic.
const char* const kStyleCaptions[] = {"Обычный", "Полужирный", "Курсив", "Полужирный курсив"};
const int kUsualSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kLargestSize = 1638;

// The preset goes in by case-blind order, but contains() heeds case: "arial" is added beside
// "Arial", and the constructor's exact search then finds it.
QStringList FacesWith(const QString& preset) {
    QStringList faces;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) faces.append(family);
    if (!faces.contains(preset)) {
        const auto before = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
        faces.insert(std::lower_bound(faces.begin(), faces.end(), preset, before), preset);
    }
    return faces;
}

// The caption gets its parent when the layout takes it in; its & letter moves the focus to buddy.
QLabel* CaptionFor(const char* text, QWidget* buddy) {
    auto* caption = new QLabel(QString::fromUtf8(text));
    caption->setBuddy(buddy);
    return caption;
}

}  // namespace

// ok_ is made from buttons_, so buttons_ has to stay declared before it in the class. The widgets
// start without a parent and become the dialog's children through the layouts.
TFontChooser::TFontChooser(const TFontChoice& preset, std::optional<int> onlySize, QWidget* parent)
    : QDialog(parent),
      faces_(new QListWidget),
      styles_(new QListWidget),
      size_(new QLineEdit),
      sizes_(new QListWidget),
      sample_(new QLabel(QString::fromUtf8("AaBbЯяЖж"))),
      buttons_(new QDialogButtonBox),
      ok_(buttons_->addButton(QString::fromUtf8("ОК"), QDialogButtonBox::AcceptRole)) {
    setObjectName("FontChooser");
    setWindowTitle(QString::fromUtf8("Шрифт"));
    faces_->setObjectName("FaceList");
    styles_->setObjectName("StyleList");
    size_->setObjectName("SizeEdit");
    sizes_->setObjectName("SizeList");
    sample_->setObjectName("Sample");

    const QString face = ToQString(preset.name);
    faces_->addItems(FacesWith(face));
    faces_->setCurrentItem(faces_->findItems(face, Qt::MatchExactly).value(0));

    for (const char* caption : kStyleCaptions) styles_->addItem(QString::fromUtf8(caption));
    // Bold and italic together give 1 + 2 = row 3; Choice reads the same two bits back.
    styles_->setCurrentRow(int(preset.bold) + 2 * int(preset.italic));

    if (onlySize) {
        sizes_->addItem(QString::number(*onlySize));
        size_->setText(QString::number(*onlySize));
        // No validator is set here, so hasAcceptableInput() holds and OK depends on the face
        // alone.
        size_->setReadOnly(true);
    } else {
        for (int points : kUsualSizes) sizes_->addItem(QString::number(points));
        size_->setValidator(new QIntValidator(1, kLargestSize, size_));
        size_->setText(QString::number(preset.size));
    }
    // Called by hand, as size_ is not connected yet.
    ShowSizeInList(size_->text());

    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFixedSize(220, 64);
    auto* sampleBox = new QGroupBox(QString::fromUtf8("Образец"));
    (new QVBoxLayout(sampleBox))->addWidget(sample_, 0, Qt::AlignCenter);

    ok_->setDefault(true);
    buttons_->addButton(QString::fromUtf8("Отмена"), QDialogButtonBox::RejectRole);

    auto* layout = new QGridLayout(this);
    layout->addWidget(CaptionFor("&Шрифт:", faces_), 0, 0);
    layout->addWidget(CaptionFor("&Начертание:", styles_), 0, 1);
    layout->addWidget(CaptionFor("&Размер:", size_), 0, 2);
    layout->addWidget(faces_, 1, 0, 2, 1);
    layout->addWidget(styles_, 1, 1, 2, 1);
    layout->addWidget(size_, 1, 2);
    layout->addWidget(sizes_, 2, 2);
    layout->addWidget(sampleBox, 3, 0, 1, 2);
    layout->addWidget(buttons_, 3, 2, Qt::AlignBottom);
    layout->setColumnMinimumWidth(0, 200);
    layout->setColumnStretch(0, 1);
    styles_->setMaximumWidth(150);
    sizes_->setMaximumWidth(70);
    size_->setMaximumWidth(70);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(faces_, &QListWidget::currentRowChanged, this, &TFontChooser::UpdateSampleAndOk);
    connect(styles_, &QListWidget::currentRowChanged, this, &TFontChooser::UpdateSampleAndOk);
    // An empty text comes when ShowSizeInList drops the current row, say for a typed 13; copying
    // it would wipe the 13. The comparison ends the round trip when the list follows the edit.
    connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty() && text != size_->text()) size_->setText(text);
    });
    connect(size_, &QLineEdit::textChanged, this, [this](const QString& text) {
        ShowSizeInList(text);
        UpdateSampleAndOk();
    });
    UpdateSampleAndOk();
}

TFontChoice TFontChooser::Choice() const {
    const int style = styles_->currentRow();
    return {.name = faces_->currentItem() ? ToCp1251(faces_->currentItem()->text()) : std::string(),
            .size = size_->text().toInt(),
            .bold = (style & 1) != 0,
            .italic = (style & 2) != 0};
}

void TFontChooser::ShowSizeInList(const QString& text) {
    const QList<QListWidgetItem*> found = sizes_->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        sizes_->setCurrentItem(nullptr);
        sizes_->clearSelection();
    } else {
        sizes_->setCurrentItem(found.front());
    }
}

void TFontChooser::UpdateSampleAndOk() {
    const TFontChoice choice = Choice();
    // With the validator set, an empty size is not acceptable, so OK is disabled and the sample
    // keeps its last font.
    const bool complete = faces_->currentItem() && size_->hasAcceptableInput();
    ok_->setEnabled(complete);
    if (!complete) return;
    QFont font(faces_->currentItem()->text());
    font.setPointSize(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    sample_->setFont(font);
}

}  // namespace kolvar
