#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QList>

#include "platform/ui/FontSubstitutions.h"

namespace kolvar {
namespace {

// The first stand-in of each face is installed by scripts/install-deps.sh;
// drawing in a later one or in the system's fallback would change the looks.
TEST(FontSubstitutions, EachWindowsFaceIsDrawnInItsFirstStandInWhichHoldsCyrillic) {
    InstallFontSubstitutions();
    for (const char* face : {"MS Sans Serif", "Courier New", "Comic Sans MS"}) {
        const QFontInfo drawnIn{QFont(face)};
        ASSERT_FALSE(QFont::substitutes(face).isEmpty()) << face;
        // Qt keeps the stand-ins' names lower-cased.
        EXPECT_EQ(drawnIn.family().toLower().toStdString(), QFont::substitutes(face).front().toStdString()) << face;
        EXPECT_TRUE(QFontDatabase::writingSystems(drawnIn.family()).contains(QFontDatabase::Cyrillic))
            << face << " is drawn in " << drawnIn.family().toStdString();
    }
    EXPECT_TRUE(QFontInfo(QFont("Courier New")).fixedPitch());
}

}  // namespace
}  // namespace kolvar
