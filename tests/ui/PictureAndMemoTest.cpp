// The picture control and the read-only memo load their files from "\" paths,
// regular files only, and keep what they showed when a file fails.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/ui/Image.h"
#include "platform/ui/Memo.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {

using ::testing::ElementsAre;

// Builds the file in memory. The format has to be named because a buffer has no file extension
// from which Qt could tell it.
std::string BitmapBytes(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes.toStdString();
}

TEST(Image, LoadsAWindowsBitmapFromABackslashPathWithoutRegardToCaseAndStretchesIt) {
    testing::TTempFolder folder;
    folder.WriteBytes("Images/Foto.bmp", BitmapBytes(4, 3));
    TImage image;
    image.resize(179, 108);
    // The file was written as Images/Foto.bmp, so both the separator and the case of folder and
    // name have to be matched.
    image.LoadBitmap("images\\FOTO.BMP");
    ASSERT_TRUE(image.HasPicture());
    // The pixmap keeps its own 4 by 3 size; the stretching to 179 by 108 is left to the label's
    // scaled contents when it paints.
    EXPECT_EQ(image.pixmap().size(), QSize(4, 3));
    EXPECT_TRUE(image.hasScaledContents());
}

TEST(Image, AMissingBrokenOrNoRegularFileFailsNamingItAndKeepsThePicture) {
    testing::TTempFolder folder;
    folder.WriteBytes("Images/Foto.bmp", BitmapBytes(4, 3));
    TImage image;
    // Loads a good picture first, so that there is something for the failing rows to keep.
    image.LoadBitmap("Images\\Foto.bmp");
    const struct {
        const char* bytes;  // null: no file of that name
        bool fifo;          // a FIFO that no one writes into, instead
        const char* message;
    } cases[] = {{nullptr, false, "Cannot open file \"Images\\Foto.bmp\""},
                 {nullptr, true, "Cannot open file \"Images\\Foto.bmp\""},
                 {"BM not a bitmap", false, "Bitmap image \"Images\\Foto.bmp\" is not valid"},
                 {"", false, "Bitmap image \"Images\\Foto.bmp\" is not valid"}};
    for (const auto& c : cases) {
        // Clears what the row before left. The first pass removes the good bitmap, and the third
        // removes the FIFO, which WriteBytes() could otherwise open and wait on for a reader.
        std::filesystem::remove(folder.Path() / "Images/Foto.bmp");
        if (c.bytes) folder.WriteBytes("Images/Foto.bmp", c.bytes);
        if (c.fifo) {
            // The relative name works because the temporary folder is the current one here, as it
            // is for the paths given to LoadBitmap().
            ASSERT_EQ(::mkfifo("Images/Foto.bmp", 0644), 0);
        }
        try {
            image.LoadBitmap("Images\\Foto.bmp");
            // Reached only if the load did not throw.
            ADD_FAILURE() << c.message;
        } catch (const EPlatformError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Still the size of the first picture, so a failed load neither cleared nor replaced it.
        EXPECT_EQ(image.pixmap().size(), QSize(4, 3));
    }
}

TEST(Memo, ShowsACp1251FileReadOnlyWithBothScrollBarsAndKeepsItsTextWhenTheFileIsGone) {
    testing::TTempFolder folder;
    folder.WriteLines("ReadMe.Txt", {"Первая строка, довольно длинная, чтобы не уместиться в узком окне", "", "Ёж"});
    TMemo memo;
    // Narrower than the first line of the file, so wrapping would show if it were on.
    memo.resize(100, 50);
    memo.LoadFromFile("readme.txt");
    // The empty line in the middle has to come back as an entry of its own, with the text still in
    // Cp1251 bytes.
    EXPECT_THAT(memo.Lines(),
                ElementsAre(Utf8ToCp1251("Первая строка, довольно длинная, чтобы не уместиться в узком окне"), "",
                            Utf8ToCp1251("Ёж")));
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    folder.WriteLines("ReadMe.Txt", {"Новое"});
    memo.LoadFromFile("ReadMe.Txt");  // replaces, not appends
    EXPECT_THAT(memo.Lines(), ElementsAre(Utf8ToCp1251("Новое")));

    std::filesystem::remove(folder.Path() / "ReadMe.Txt");
    EXPECT_THROW(memo.LoadFromFile("ReadMe.Txt"), EFileOpenError);
    EXPECT_THAT(memo.Lines(), ElementsAre(Utf8ToCp1251("Новое")));

    ASSERT_EQ(::mkfifo("ReadMe.Txt", 0644), 0);  // no one writes into it: an error, not a wait
    EXPECT_THROW(memo.LoadFromFile("ReadMe.Txt"), EFileOpenError);
    EXPECT_THAT(memo.Lines(), ElementsAre(Utf8ToCp1251("Новое")));
}

}  // namespace
}  // namespace kolvar
