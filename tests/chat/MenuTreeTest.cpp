// The menu tree as the user sees it: where each item stands, its caption
// with its accelerator, its check mark and its short cut.
#include <gmock/gmock.h>

#include <QMenu>
#include <QMenuBar>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/MenuItem.h"

namespace kolvar::testing {
namespace {

using MenuTree = TChatWindowTest;

// One expected menu entry, written in UTF-8. The name and caption are required. The short cut and
// check mark have defaults, so a row spells them out only where the item has them.
struct TMenuRow {
    const char* name;
    const char* caption;
    const char* shortCut = "";
    bool checked = false;
};

// The items of one menu, in order.
std::vector<std::string> Describe(const QWidget& menu) {
    std::vector<std::string> rows;
    for (const QAction* action : menu.actions()) {
        const auto* item = qobject_cast<const TMenuItem*>(action);
        // An action that is no TMenuItem is skipped, so it neither appears in the rows nor fails a
        // comparison.
        if (!item) continue;
        // The blanks stay even where a part is empty: an item without a short cut ends in a blank,
        // as in "N1 &Система ", and a checked one without a short cut has two blanks before
        // "checked".
        rows.push_back(item->objectName().toStdString() + " " + Cp1251ToUtf8(item->Caption()) + " " +
                       item->shortcut().toString().toStdString() + (item->Checked() ? " checked" : ""));
    }
    return rows;
}

// Builds the expected rows as the same strings as the overload above, so a mismatch prints
// readable text. Both overloads must join the parts alike, or every comparison fails.
std::vector<std::string> Describe(std::initializer_list<TMenuRow> rows) {
    std::vector<std::string> described;
    for (const TMenuRow& row : rows)
        described.push_back(std::string(row.name) + " " + row.caption + " " + row.shortCut +
                            (row.checked ? " checked" : ""));
    return described;
}

// For items with a submenu only: the menu pointer is dereferenced without a test.
const QMenu& Submenu(const TMenuItem* item) { return *item->menu(); }

TEST_F(MenuTree, StandsAsDesigned) {
    TForm1& form = Form();
    EXPECT_EQ(Describe(*form.menuBar()),
              Describe({{"N1", "&Система"}, {"N5", "&Настройки"}, {"N25", "Сервис"}, {"N11", "С&правка"}}));
    // N23 and N3 have the caption "-" and still carry a short cut, so their rows end in F5 and
    // Ctrl+Z.
    EXPECT_EQ(Describe(Submenu(form.N1)), Describe({{"N2", "&Новый диалог"},
                                                    {"N23", "-", "F5"},
                                                    {"N17", "&Подробнее о базе:"},
                                                    {"N3", "-", "Ctrl+Z"},
                                                    {"N4", "В&ыход"}}));
    // No count has been shown yet, so these captions end at the colon.
    EXPECT_EQ(Describe(Submenu(form.N17)),
              Describe({{"N18", "&Входящие выражения:"}, {"N19", "&Исходящие выражения:"}, {"N20", "&Итого:"}}));
    // The blank at the end of N6's caption is part of the comparison.
    EXPECT_EQ(Describe(Submenu(form.N5)), Describe({{"N6", "&Цвет основного фона "},
                                                    {"N21", "Ц&вет фона поля вывода реплик"},
                                                    {"N16", "Цв&ет фона поля ввода реплик"},
                                                    {"N9", "Цве&т шрифтов кнопок на панели"},
                                                    {"N7", "Цвет &реплик"},
                                                    {"N10", "&Параметры шрифта"},
                                                    {"N8", "-"},
                                                    {"N13", "Вернуть первоначальные настройки", "", true}}));
    EXPECT_EQ(Describe(Submenu(form.N7)),
              Describe({{"User1", "&User"}, {"Cpu1", "&Cpu"}, {"Mystring2", "&My string"}}));
    EXPECT_EQ(Describe(Submenu(form.N10)),
              Describe({{"User2", "&User"}, {"Cpu2", "&Cpu"}, {"Mystring1", "&My string"}}));
    EXPECT_EQ(Describe(Submenu(form.N25)), Describe({{"N22", "&Вызвать виртуальную клавиатуру"},
                                                     {"N24", "Speed Word"},
                                                     {"N40", "&Full Screen"},
                                                     {"N14", "-"},
                                                     {"N37", "&Режим"},
                                                     {"N38", "Ре&дактор"}}));
    // The doubled backslash is a single one in the caption. CpuUser1 is the mode checked at the
    // start.
    EXPECT_EQ(Describe(Submenu(form.N37)), Describe({{"CpuUser1", "&Cpu\\User", "", true}, {"Cpu31", "C&pu\\Cpu"}}));
    EXPECT_EQ(Describe(Submenu(form.N11)), Describe({{"N12", "&О программе..."}}));
}

}  // namespace
}  // namespace kolvar::testing
