// The About box: opened modal by hand at its short height, "История" loads the
// history afresh and toggles the lower part, "Закрыть" gives the main window
// back; a missing picture or history is reported and changes nothing else.
#include <gmock/gmock.h>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/Image.h"
#include "platform/ui/Memo.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/Timer.h"

namespace kolvar::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AboutBox : public TChatWindowTest {
protected:
    TForm3& Opened() {
        TForm1& form = Form();
        form.show();
        form.N12->Click();
        return *form.Form3;
    }

    std::vector<std::string> History() {
        std::vector<std::string> lines;
        for (const std::string& line : Form().Form3->Memo1->Lines()) lines.push_back(Cp1251ToUtf8(line));
        return lines;
    }

    // The heights after each press of "История".
    std::vector<int> Presses(TForm3& box, int presses) {
        std::vector<int> heights;
        for (int press = 0; press < presses; ++press) {
            box.Button1->Click();
            heights.push_back(box.Height());
        }
        return heights;
    }
};

TEST_F(AboutBox, OpensModalByHandAtItsShortHeightAndClosesBackToTheMainWindow) {
    TForm3& box = Opened();
    TForm1& form = Form();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.Height(), 179);
    EXPECT_FALSE(form.isEnabled());
    EXPECT_FALSE(form.T1->Enabled());
    EXPECT_TRUE(box.Inform->HasPicture());
    EXPECT_THAT(History(), IsEmpty());  // until the first press

    box.Button2->Click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(form.T1->Enabled());
    EXPECT_TRUE(errors_->Shown().empty());
}

TEST_F(AboutBox, HistoryOpensAndClosesTheLowerPartAndGrowsOtherHeightsByOne) {
    TForm3& box = Opened();
    EXPECT_THAT(Presses(box, 2), ElementsAre(327, 179));
    EXPECT_THAT(History(), ElementsAre("История программы."));
    box.SetHeight(200);
    EXPECT_THAT(Presses(box, 2), ElementsAre(201, 202));

    // Closed with the lower part shown, it opens short again.
    box.SetHeight(179);
    EXPECT_THAT(Presses(box, 1), ElementsAre(327));
    box.Button2->Click();
    Form().N12->Click();
    EXPECT_EQ(box.Height(), 179);
    EXPECT_THAT(History(), ElementsAre("История программы."));  // the memo keeps its text
    EXPECT_THAT(Presses(box, 1), ElementsAre(327));
}

// The outer heights count the frame of the desktop the box was laid out on,
// so its client area is the same under any window manager: the upper part
// alone at 179, both parts at 327.
TEST_F(AboutBox, ShowsItsUpperPartAloneAtTheShortHeightAndBothPartsAtTheTallOne) {
    TForm3& box = Opened();
    EXPECT_EQ(box.height(), 153);
    EXPECT_EQ(box.TabControl1->geometry().bottom() + 1, box.height());
    EXPECT_THAT(Presses(box, 1), ElementsAre(327));
    EXPECT_EQ(box.height(), 301);
    EXPECT_LT(box.TabControl2->geometry().bottom(), box.height());
    EXPECT_EQ(box.width(), 377);
}

TEST_F(AboutBox, AHistoryEditedWhileShownIsReadAtTheNextPress) {
    TForm3& box = Opened();
    EXPECT_THAT(Presses(box, 1), ElementsAre(327));
    folder_.WriteLines("ReadMe.Txt", {"Новая история.", "Вторая строка."});
    EXPECT_THAT(History(), ElementsAre("История программы."));
    EXPECT_THAT(Presses(box, 1), ElementsAre(179));
    EXPECT_THAT(History(), ElementsAre("Новая история.", "Вторая строка."));
    EXPECT_THAT(Presses(box, 1), ElementsAre(327));
}

TEST_F(AboutBox, AMissingHistoryIsReportedAndChangesNothing) {
    TForm3& box = Opened();
    EXPECT_THAT(Presses(box, 1), ElementsAre(327));
    RemoveFile("ReadMe.Txt");
    EXPECT_THAT(Presses(box, 2), ElementsAre(327, 327));
    EXPECT_THAT(errors_->Shown(), ElementsAre("Cannot open file \"ReadMe.Txt\""));
    EXPECT_THAT(History(), ElementsAre("История программы."));
}

TEST_F(AboutBox, AMissingOrBrokenPictureIsReportedOnceAtCreationAndTheBoxWorksWithout) {
    const struct {
        const char* bytes;  // null: missing
        const char* message;
    } cases[] = {{nullptr, "Cannot open file \"Images\\Foto.bmp\""},
                 {"BM\x10\x00 broken", "Bitmap image \"Images\\Foto.bmp\" is not valid"}};
    Form().show();  // with its About box, made while the picture was there
    TForm3* const madeAtStart = Form().Form3;
    for (const auto& c : cases) {
        errors_ = std::make_shared<TRecordingErrorSink>();
        SetErrorSink(errors_);
        if (c.bytes)
            folder_.WriteBytes("Images/Foto.bmp", c.bytes);
        else
            RemoveFile("Images/Foto.bmp");
        TForm3 box(Form());
        EXPECT_THAT(errors_->Shown(), ElementsAre(c.message));
        EXPECT_FALSE(box.Inform->HasPicture());
        Form().Form3 = &box;
        Form().N12->Click();
        EXPECT_THAT(Presses(box, 1), ElementsAre(327));
        box.Button2->Click();
        EXPECT_TRUE(Form().isEnabled());
        EXPECT_EQ(errors_->Shown().size(), 1u) << c.message;
        Form().Form3 = madeAtStart;  // before this box goes
    }
}

}  // namespace
}  // namespace kolvar::testing
