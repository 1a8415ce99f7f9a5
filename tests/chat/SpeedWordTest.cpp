// Speed Word through real key events on the shown window: the key hook runs
// before the input line and the F5 short cut, so a key's step and the line's
// change come in the order the user's keys give them.
#include <gmock/gmock.h>

#include <QLabel>
#include <algorithm>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/PlatformKeys.h"

namespace kolvar::testing {
namespace {

const std::vector<std::string> kFourWords = {"Абрикос", "Прием", "Привет", "При"};
const std::vector<std::string> kPairOfWords = {"При", "Привет"};

class SpeedWord : public TChatWindowTest {
protected:
    // The window shown with the focus on the input line and Speed Word on.
    void Start(const std::vector<std::string>& dictionary) {
        // Must come before the click on N24, which opens the file.
        folder_.WriteLines("Base/dictionary.dat", dictionary);
        // Key events reach the input line only in an active window with the focus set. A failed
        // assertion leaves just this helper, not the test that called it.
        ASSERT_TRUE(ShowActive(Form()));
        Form().Input->setFocus();
        Form().N24->Click();
        Settle();
    }

    // What the timers do between two keys: the lookup, then the window poll
    // that enables F5.
    void Settle() {
        // The timers are fired by hand, so no test waits for real time. T11 is off while Speed
        // Word is off and is then passed over.
        if (Form().T11->Enabled()) Form().T11->Fire();
        Form().T1->Fire();
    }

    void Key(int key) {
        PressKey(*Form().windowHandle(), key);
        Settle();
    }

    void Type(const std::string& utf8) {
        // Each letter gets its own key event and its own lookup, as with a slow typist, so the
        // search position moves as it would for a user.
        for (const QChar c : QString::fromStdString(utf8)) {
            TypeCharacter(*Form().windowHandle(), QString(c).toUtf8().constData());
            Settle();
        }
    }

    // Starts the word afresh.
    void Retype(const std::string& utf8) {
        Form().Input->SetText("");
        // Lets the lookup see the empty line; without it the old word would seem to turn straight
        // into the new one.
        Settle();
        Type(utf8);
    }

    std::string Shown() { return Cp1251ToUtf8(Form().SB1->PanelText(0)); }
    std::string Completion() { return Cp1251ToUtf8(Form().WordCompletion); }
    std::string Line() { return Cp1251ToUtf8(Form().Input->Text()); }
    // Counts from the start of the test, typing included, so a test compares two readings.
    long KeySounds() { return std::count(sound_.played.begin(), sound_.played.end(), "KeyBoard.wav"); }
};

// A key to press, then the candidate and the completion expected once the timers have run.
struct TStep {
    int key;
    const char* shown;
    const char* completion;
};

struct TSteppingCase {
    const char* name;
    std::vector<std::string> dictionary;
    const char* typed;
    const char* first;
    std::vector<TStep> steps;
};

TEST_F(SpeedWord, KeysThatLeaveTheLineStepThroughTheCandidates) {
    const TSteppingCase cases[] = {
        {"Shift goes on to the next candidate, then to none",
         kFourWords,
         "при",
         "Прием",
         {{Qt::Key_Shift, "Привет", "вет"}, {Qt::Key_Shift, "При", ""}, {Qt::Key_Shift, "[NONE]", ""}}},
        {"Down passes a line over, and past the last line finds none",
         kFourWords,
         "при",
         "Прием",
         {{Qt::Key_Down, "При", ""}, {Qt::Key_Down, "[NONE]", ""}}},
        {"Up steps back where the line before is a candidate",
         kFourWords,
         "при",
         "Прием",
         {{Qt::Key_Shift, "Привет", "вет"}, {Qt::Key_Up, "Прием", "ем"}, {Qt::Key_Up, "Прием", "ем"}}},
        {"from line 0 Up moves forward; after none the search begins at line 1",
         kPairOfWords,
         "при",
         "При",
         {{Qt::Key_Up, "Привет", "вет"}, {Qt::Key_Shift, "[NONE]", ""}, {Qt::Key_Shift, "Привет", "вет"}}},
        {"the key that types the first letter is seen before the line changes",
         kPairOfWords,
         "п",
         "При",
         {{Qt::Key_Right, "Привет", "ривет"}}},
    };
    for (const TSteppingCase& c : cases) {
        SCOPED_TRACE(c.name);
        folder_.WriteLines("Base/dictionary.dat", c.dictionary);
        // Start clicks N24, which toggles it, so it must be off first or that click would switch
        // it off. The dictionary is written before this because switching off opens the file too.
        if (Form().N24->Checked()) Form().N24->Click();
        Start(c.dictionary);
        Retype(c.typed);
        EXPECT_EQ(Shown(), c.first);
        for (const TStep& step : c.steps) {
            Key(step.key);
            EXPECT_EQ(Shown(), step.shown) << QKeySequence(step.key).toString().toStdString();
            EXPECT_EQ(Completion(), step.completion);
        }
        // Stepping changes only the panel and the completion, never the typed text.
        EXPECT_EQ(Line(), c.typed);
    }
}

TEST_F(SpeedWord, SwitchingOffAndOnAgainGoesOnAfterTheShownCandidate) {
    Start(kFourWords);
    Type("при");
    Form().N24->Click();
    EXPECT_EQ(Shown(), "Загрузка окончена");
    EXPECT_FALSE(Form().T11->Enabled());
    Form().N24->Click();
    Settle();
    EXPECT_EQ(Shown(), "Привет");
}

TEST_F(SpeedWord, F5AppendsTheRestOfTheCandidateInLowerCase) {
    Start({"ПРИВЕТ", "пример"});
    Type("Как дела, пр");
    EXPECT_EQ(Shown(), "ПРИВЕТ");
    Key(Qt::Key_F5);
    // The rest, "ИВЕТ", is appended as "ивет", and what the user typed stays as it was.
    EXPECT_EQ(Line(), "Как дела, привет");
    EXPECT_EQ(Shown(), "ПРИВЕТ");  // the lookup of the new word
}

TEST_F(SpeedWord, F5WithTheWholeWordShownAppendsNothingAndShowsTheNextCandidate) {
    Start(kPairOfWords);
    Type("при");
    ASSERT_EQ(Shown(), "При");
    // Typing may play the key sound as well, so the count is taken just before F5.
    const long sounds = KeySounds();
    Key(Qt::Key_F5);
    EXPECT_EQ(Line(), "при");
    EXPECT_EQ(KeySounds(), sounds);
    EXPECT_EQ(Shown(), "Привет");
}

TEST_F(SpeedWord, F5DoesNothingWithoutACandidate) {
    Start(kFourWords);
    Type("ъ");
    ASSERT_EQ(Shown(), "[NONE]");
    Key(Qt::Key_F5);
    EXPECT_EQ(Line(), "ъ");
}

TEST_F(SpeedWord, F5GoesPastTheTypingLimit) {
    Start({"ПРИВЕТ"});
    const std::size_t limit = static_cast<std::size_t>(Form().Input->MaxLength());
    // The filler of limit - 3 letters and the three bytes of " пр" fill the line exactly to its
    // limit. F5 adds the four letters "ивет", which gives limit + 4. The blank keeps the filler
    // out of the looked-up word.
    Form().Input->SetText(std::string(limit - 3, 'x') + Utf8ToCp1251(" пр"));
    Settle();
    Key(Qt::Key_F5);
    EXPECT_EQ(Form().Input->Text().size(), limit + 4);
    EXPECT_THAT(Line(), ::testing::EndsWith(" привет"));
}

TEST_F(SpeedWord, ShowsAnEntryAsTextNeverAsMarkup) {
    Start({"<b>Жирный"});
    Form().Input->SetText("<b");
    Settle();
    EXPECT_EQ(Shown(), "<b>Жирный");
    const auto labels = Form().SB1->findChildren<QLabel*>();
    ASSERT_FALSE(labels.empty());
    // A QLabel left on its default format guesses whether its text is rich text and could take
    // "<b>" for a tag; the fixed plain format rules that out.
    EXPECT_EQ(labels.front()->textFormat(), Qt::PlainText);
    EXPECT_EQ(labels.front()->text(), QString::fromUtf8("<b>Жирный"));
}

TEST_F(SpeedWord, SwitchesOffWithTheDictionaryGoneButNotOn) {
    Start(kFourWords);
    RemoveFile("Base/dictionary.dat");
    // This click switches off and still reads the file. The failure is reported, but the mark, the
    // panel and the timer go off all the same.
    Form().N24->Click();
    EXPECT_THAT(errors_->Shown(), ::testing::ElementsAre("Cannot open file \"Base\\dictionary.dat\""));
    EXPECT_FALSE(Form().N24->Checked());
    EXPECT_EQ(Shown(), "Загрузка окончена");
    EXPECT_FALSE(Form().T11->Enabled());
    EXPECT_EQ(Form().SpeedWord.Count(), kFourWords.size());  // the old list stays

    // Closed first, so that the second failure can open a box of its own.
    errors_->CloseMessage();
    Form().N24->Click();
    EXPECT_EQ(errors_->Shown().size(), 2u);
    EXPECT_FALSE(Form().N24->Checked());
    EXPECT_EQ(Shown(), "Загрузка окончена");
}

TEST_F(SpeedWord, WithoutTheHookKeysMoveNothingWhileLookupAndF5Work) {
    std::vector<std::string> config = ConfigLines();
    config.resize(20);  // FormCreate fails reading line 21
    // Written before Start, whose first call of Form() creates the window and reads the file.
    WriteConfig(config);
    Start(kFourWords);
    // The one box is from the failed creation; the dictionary itself loaded without an error.
    ASSERT_EQ(errors_->Shown().size(), 1u);
    Type("при");
    EXPECT_EQ(Shown(), "Прием");
    Key(Qt::Key_Shift);
    Key(Qt::Key_Down);
    // Two step keys have passed and the candidate is the same as before them.
    EXPECT_EQ(Shown(), "Прием");
    Key(Qt::Key_F5);
    EXPECT_EQ(Line(), "прием");
}

struct TWordCase {
    const char* line;
    const char* shown;
    const char* completion;
};

TEST_F(SpeedWord, OnlyABlankACommaAFullStopAnExclamationOrAQuestionMarkEndsAWord) {
    // In "слово-при" the hyphen is part of the word, so the whole text is matched and "мер" is
    // left over. In "Ну,при" the comma ends a word and only "при" is matched. After "при." no word
    // has begun, so nothing is found.
    const TWordCase cases[] = {
        {"Ну при", "Привет", "вет"},
        {"Ну,при", "Привет", "вет"},
        {"Ну.при", "Привет", "вет"},
        {"Ну!при", "Привет", "вет"},
        {"Ну?при", "Привет", "вет"},
        {"слово-при", "слово-пример", "мер"},
        {"слово-", "слово-пример", "пример"},
        {"слово;при", "слово;приказ", "каз"},
        {"слово\tпри", "слово\tприз", "з"},
        {"при.", "[NONE]", ""},
        {"при!", "[NONE]", ""},
        {"при?", "[NONE]", ""},
    };
    Start({"Привет", "слово-пример", "слово;приказ", "слово\tприз"});
    for (const TWordCase& c : cases) {
        // Without this, a line ending in a separator would keep the completion of the row before.
        Form().Input->SetText(Utf8ToCp1251("ъ"));  // no candidate: the completion is empty
        Settle();
        Form().Input->SetText(Utf8ToCp1251(c.line));
        Settle();
        EXPECT_EQ(Shown(), c.shown) << c.line;
        EXPECT_EQ(Completion(), c.completion) << c.line;
    }
}

// The keyboard's F5 appends the completion whatever the line holds, so only a
// lookup that finds no candidate for a word empties it.
TEST_F(SpeedWord, TheCompletionStaysWhenTheLineIsEmptyOrEndsInASeparator) {
    // Each row starts from "пр" with "ивет" left to append. An empty line or a separator shows
    // "[NONE]" but keeps "ивет"; "пръ" is a word without a candidate and clears it.
    const TWordCase cases[] = {
        {"", "[NONE]", "ивет"},    {"пр ", "[NONE]", "ивет"}, {"пр,", "[NONE]", "ивет"},
        {"пр?", "[NONE]", "ивет"}, {"пръ", "[NONE]", ""},
    };
    Start({"Привет"});
    for (const TWordCase& c : cases) {
        Form().Input->SetText(Utf8ToCp1251("пр"));
        Settle();
        // Makes sure there is a completion to keep or to lose.
        ASSERT_EQ(Completion(), "ивет");
        Form().Input->SetText(Utf8ToCp1251(c.line));
        Settle();
        EXPECT_EQ(Shown(), c.shown) << "\"" << c.line << "\"";
        EXPECT_EQ(Completion(), c.completion) << "\"" << c.line << "\"";
    }
}

// A dictionary line of five million letters: the panel lays out only the row
// it shows, whatever the line's length, and F5 appends from the completion.
TEST_F(SpeedWord, AHugeCandidateShowsInOneRowOfItsPanelAndF5AppendsMoreThanTheRow) {
    std::string huge = "при";
    for (int i = 0; i < 5'000'000; ++i) huge += "ф";
    Start({huge, "Привет"});
    Type("при");
    // PanelText returns the whole entry, while the label behind it gets only a piece.
    EXPECT_EQ(Form().SB1->PanelText(0), Utf8ToCp1251(huge));
    const QLabel& panel = *Form().SB1->findChildren<QLabel*>().front();
    EXPECT_TRUE(panel.text().startsWith(QString::fromUtf8("прифффф")));
    // Bounds the label's text by its width in pixels, not by the entry's length.
    EXPECT_LT(panel.text().size(), 2 * panel.width());
    // One cp1251 byte for each letter after "при".
    EXPECT_EQ(Form().WordCompletion.size(), 5'000'000u);

    Key(Qt::Key_Shift);
    EXPECT_EQ(panel.text(), QString::fromUtf8("Привет"));
    // Goes back from "Привет" to the huge entry, so that F5 has the long completion to append.
    Retype("при");
    Key(Qt::Key_F5);
    const std::string line = Line();
    EXPECT_GT(QString::fromStdString(line).size(), panel.text().size());
    // Asks only for a beginning of the entry, so the input line may hold less than all of it.
    EXPECT_TRUE(huge.starts_with(line));
}

}  // namespace
}  // namespace kolvar::testing
