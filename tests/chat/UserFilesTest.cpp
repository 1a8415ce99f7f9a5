// The user's files as odd but real users leave them: the start-up clean-up
// touches only what a save of ours left, a NUL byte costs no save any byte,
// and a path that names a FIFO never holds the window.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ChatWindowTest.h"
#include "chat/SavedFiles.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
#include "tests/support/ScopedEnvironment.h"

namespace kolvar::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Lines as a save stores them: cp1251, CR LF after each.
std::string Stored(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    for (const std::string& line : utf8Lines) bytes += Utf8ToCp1251(line) + "\r\n";
    return bytes;
}

// What follows a NUL: no load reads it, so no save may lose it.
const std::string kFromNul = std::string(1, '\0') + Utf8ToCp1251("СТАРОЕ^Не пропадёт.;\r\n") + "\n\r\xFF";

class UserFiles : public TChatWindowTest {
protected:
    void MakeFifo(const std::string& relativePath) {
        fs::create_directories((folder_.Path() / relativePath).parent_path());
        ASSERT_EQ(::mkfifo(relativePath.c_str(), 0644), 0) << relativePath;
    }

    // Closes the box of the last failure, when one is open.
    void CloseAnyMessage() {
        if (errors_->Shown().size() == closedBoxes_) return;
        errors_->CloseMessage();
        closedBoxes_ = errors_->Shown().size();
    }

    // The last two lines of the dialogue pane: the phrase and the answer.
    std::vector<std::string> LastExchange() {
        const std::vector<std::string> lines = PaneLines();
        return lines.size() < 2 ? lines : std::vector<std::string>(lines.end() - 2, lines.end());
    }

private:
    std::size_t closedBoxes_ = 0;
};

TEST_F(UserFiles, TheStartUpCleanUpRemovesOnlyOldLeftoversOfTheFilesTheProgramSaves) {
    TScopedEnvironment environment;  // "D:\Txt.Dat" in the run folder, never in the user's data
    environment.Set("XDG_DATA_HOME", (folder_.Path() / "data").string());
    std::vector<std::string> config = ConfigLines();
    config[30] = "Adres=Shared\\Txt.Dat";
    WriteConfig(config);
    fs::create_directories("Home/Documents");
    fs::create_symlink("Home/Documents", "Docs");  // the run folder links the user's documents
    const struct {
        const char* file;
        bool removed;
    } leftovers[] = {
        {".Config.ini.tmp-Ab12Cd", true},
        {"Base/.Words.Dat.tmp-Ab12Cd", true},
        {"Base/.Log.dat.tmp-Ab12Cd", true},
        {"Shared/.Txt.Dat.tmp-Ab12Cd", true},                // the exchange file "Хорошо" stored
        {"data/kolvar/drives/d/.Txt.Dat.tmp-Ab12Cd", true},  // and at its design path
        {"Home/.profile.tmp-backup", false},                 // above the linked folder
        {"Home/Documents/.notes.tmp-Ab12Cd", false},
        {"Base/.Povtor.Dat.tmp-Ab12Cd", false},  // never saved
        {".Config.ini.tmp-Ab12C", false},
    };
    for (const auto& leftover : leftovers) {
        folder_.WriteBytes(leftover.file, "x\r\n");
        fs::last_write_time(leftover.file, fs::file_time_type::clock::now() - std::chrono::hours(72));
    }
    RemoveStaleSaveLeftovers(SavedFiles(Form().ConfigFile));
    for (const auto& leftover : leftovers) EXPECT_EQ(!fs::exists(leftover.file), leftover.removed) << leftover.file;
}

TEST_F(UserFiles, ANulInTheBaseKeepsEveryByteFromItThroughLearningThatAppendsAndThatMovesALine) {
    const std::vector<std::string> read = {"ПРИВЕТ^Здравствуй!;", "ПОНЯТНО^Вот и хорошо.;", "КАК ДЕЛА^Хорошо.;"};
    folder_.WriteBytes("Base/Words.Dat", Stored(read) + kFromNul);
    const struct {
        const char* name;
        std::vector<int> draws;
        const char* phrase;
        std::vector<std::string> linesAfter;
    } steps[] = {
        {"a key appended", {1}, "Новая фраза", {read[0], read[1], read[2], "НОВАЯ ФРАЗА^"}},
        // Learned under the key of the answer before, "Понятно.": its line moves last.
        {"a line moved",
         {2},
         "Другая мысль",
         {read[0], read[2], "НОВАЯ ФРАЗА^", "ДРУГАЯ МЫСЛЬ^", "ПОНЯТНО^Вот и хорошо.;Другая мысль.;"}},
    };
    for (const auto& step : steps) {
        random_.script.assign(step.draws.begin(), step.draws.end());
        Say(step.phrase);
        EXPECT_EQ(folder_.ReadBytes("Base/Words.Dat"), Stored(step.linesAfter) + kFromNul) << step.name;
    }
    EXPECT_THAT(errors_->Shown(), ::testing::IsEmpty());
}

TEST_F(UserFiles, ANulInConfigIniKeepsEveryByteFromItThroughOk) {
    Form().N38->Click();  // the dialog opens on the file as it was
    const std::vector<std::string> lines = ConfigLines();
    const std::vector<std::string> read(lines.begin(), lines.begin() + 4);
    const std::vector<std::string> rest(lines.begin() + 5, lines.end());
    const std::string fromNul = std::string(1, '\0') + "\r\n" + Stored(rest);
    folder_.WriteBytes("Config.ini", Stored(read) + fromNul);  // an editor put a NUL on line 5 meanwhile
    Form().Form2->Edit1->SetText("Shared.Dat");
    Form().Form2->Button1->Click();
    std::vector<std::string> written = read;
    written.push_back("Adres=Shared.Dat");
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), Stored(written) + fromNul);
    EXPECT_THAT(errors_->Shown(), ::testing::IsEmpty());
}

// Every file the window reads or writes, made a FIFO that no one writes into:
// the command that meets it reports the file's error at once and the window
// answers the next phrase.
struct TFifoCase {
    const char* name;
    const char* fifo;
    void (*meet)(TForm1& form);
    std::vector<std::string> shown;
};

void PrintTo(const TFifoCase& c, std::ostream* out) { *out << c.name; }

const TFifoCase kFifoCases[] = {
    {"ExchangeFile",
     "Txt.Dat",
     [](TForm1& form) {
         form.Form2->Edit1->SetText("Txt.Dat");
         form.Cpu31->Click();
         form.T6->Fire();
         form.CpuUser1->Click();
     },
     {"Cannot open file \"Txt.Dat\""}},
    {"ConfigIni",
     "Config.ini",
     [](TForm1& form) { form.Form2->Button1->Click(); },
     // At the creation, and again at "Хорошо" once the first box is closed.
     {"Cannot open file \"Config.ini\"", "Cannot open file \"Config.ini\""}},
    {"KnowledgeFile",
     "Base/W2.Dat",
     [](TForm1& form) {
         form.Input->SetText(Utf8ToCp1251("Новая фраза"));
         form.Speak->Click();
     },
     {"Cannot open file \"Base\\W2.Dat\""}},
    {"Dictionary",
     "Base/dictionary.dat",
     [](TForm1& form) { form.N24->Click(); },
     {"Cannot open file \"Base\\dictionary.dat\""}},
    {"Picture", "Images/Foto.bmp", [](TForm1&) {}, {"Cannot open file \"Images\\Foto.bmp\""}},
    {"History", "ReadMe.Txt", [](TForm1& form) { form.Form3->Button1->Click(); }, {"Cannot open file \"ReadMe.Txt\""}},
};

class FifoAsUserFile : public UserFiles, public ::testing::WithParamInterface<TFifoCase> {};

TEST_P(FifoAsUserFile, IsReportedAtOnceAndTheWindowAnswersTheNextPhrase) {
    const TFifoCase& c = GetParam();
    RemoveFile(c.fifo);
    MakeFifo(c.fifo);
    TForm1& form = Form();
    CloseAnyMessage();  // a failure at the creation
    c.meet(form);
    EXPECT_EQ(errors_->Shown(), c.shown);
    CloseAnyMessage();
    Say("привет");
    EXPECT_THAT(LastExchange(), ElementsAre("Привет.", "Здравствуй!"));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(c.fifo))) << "never replaced";
}

INSTANTIATE_TEST_SUITE_P(UserFiles, FifoAsUserFile, ::testing::ValuesIn(kFifoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserFiles, AWaveThatIsAFifoFailsTheWindowAtOnceNamingIt) {
    RemoveFile("Sound/KeyBoard.wav");
    MakeFifo("Sound/KeyBoard.wav");
    try {
        Form();
        FAIL() << "a window without its key sound";
    } catch (const EFileOpenError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file \"Sound\\KeyBoard.wav\"");
    }
}

}  // namespace
}  // namespace kolvar::testing
