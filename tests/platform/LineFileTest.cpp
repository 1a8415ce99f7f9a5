/*
 * Checks how text files are read into lines, rewritten, appended to and cleaned up after, down to
 * the exact bytes, modes and links left on disk. Tests that touch the disk work in a temporary
 * folder of their own, reach it through relative names and read the bytes back afterwards. A
 * reading also tells whether the file is canonical: every line closed by CR LF and no NUL byte,
 * which an empty file satisfies. A last line can be appended in place only to such a file;
 * otherwise the whole file is rewritten.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {

using namespace std::string_literals;

// The bytes are a std::string, not a C string, so that a row can carry a NUL with its length given
// explicitly.
struct ReadRow {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    bool canonical;
};

// CR LF together is one line end, while a lone CR or a lone LF is one by itself. So in
// "a\r\rb\n\r\nc" the second CR closes an empty line, the LF closes "b", the CR LF closes another
// empty line, and "c" is left without an end. In "a\n\rb" the LF and CR are two ends with an empty
// line between them. A NUL stops the reading, and the text before it still counts as a line unless
// it is empty.
TEST(TLineFile, ReadsEveryKindOfLineEnd) {
    const ReadRow rows[] = {
        {"empty", "", {}, true},
        {"crlf", "a\r\nb\r\n", {"a", "b"}, true},
        {"last line without end", "a\r\nb", {"a", "b"}, false},
        {"lone lf", "a\nb\n", {"a", "b"}, false},
        {"lone cr", "a\rb\r", {"a", "b"}, false},
        {"mixed", "a\r\rb\n\r\nc", {"a", "", "b", "", "c"}, false},
        {"empty lines", "\r\n\r\n", {"", ""}, true},
        {"nul ends the text", std::string("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}, false},
        {"nul right after a line end", std::string("a\r\n\0b", 5), {"a"}, false},
        {"cr lf split as lf cr", "a\n\rb", {"a", "", "b"}, false},
    };
    for (const ReadRow& row : rows) {
        const TLineFile file = TLineFile::FromText(row.bytes);
        std::vector<std::string> lines(file.Lines().begin(), file.Lines().end());
        EXPECT_EQ(lines, row.lines) << row.name;
        EXPECT_EQ(file.EndsCanonically(), row.canonical) << row.name;
    }
}

// Valid indexes run from 0 to Count() - 1, so with one line both 1 and -1 are refused, and the
// message carries the index asked for.
TEST(TLineFile, LineOutsideTheListRaisesTheListIndexError) {
    const TLineFile file = TLineFile::FromText("a\r\n");
    EXPECT_EQ(file.Line(0), "a");
    EXPECT_THROW(file.Line(1), EListIndexError);
    EXPECT_THROW(file.Line(-1), EListIndexError);
    try {
        TLineFile::FromText("").Line(3);
    } catch (const EListIndexError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (3)");
    }
}

// The message repeats the name as the caller spelled it, backslash included, not the path it was
// turned into.
TEST(TLineFile, MissingFileRaisesAnErrorNamingIt) {
    testing::TTempFolder folder;
    try {
        TLineFile::Load("Base\\W1.Dat");
        FAIL();
    } catch (const EFileOpenError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file \"Base\\W1.Dat\"");
    }
    std::filesystem::create_directory("Base");
    EXPECT_THROW(TLineFile::Load("Base"), EFileOpenError);  // a folder is no file
}

// Names come with backslashes and in any case, so they have to be matched against what is really
// in the folder, even where the file system tells cases apart.
TEST(TLineFile, LoadsThroughAnySpellingOfTheName) {
    testing::TTempFolder folder;
    folder.WriteBytes("Base/Words.Dat", "A^b;\r\n");
    EXPECT_EQ(TLineFile::Load("Base\\Words.dat").Line(0), "A^b;");
    EXPECT_EQ(TLineFile::Load("base\\WORDS.DAT").Count(), 1u);
}

TEST(SaveLines, WritesCrLfAfterEveryLineAndReplacesTheSameSpelling) {
    testing::TTempFolder folder;
    folder.WriteBytes("Base/Words.Dat", "old\n");
    // The name differs from the file on disk in the case of one letter. The save has to find
    // "Words.Dat" and replace it; writing "Words.dat" beside it would leave two files that both
    // answer to the name.
    SaveLines("Base\\Words.dat", {"a", "", "b"});
    EXPECT_EQ(folder.ReadBytes("Base/Words.Dat"), "a\r\n\r\nb\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Base/Words.dat"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Base")) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
    // No lines means no bytes at all, not a single line end.
    SaveLines("Base\\Words.Dat", {});
    EXPECT_EQ(folder.ReadBytes("Base/Words.Dat"), "");
}

// A save puts a new file in place by a rename, so the old mode survives only if it is carried over
// to the new file.
TEST(SaveLines, KeepsTheModeOfTheFileItReplaces) {
    testing::TTempFolder folder;
    folder.WriteBytes("Log.dat", "x\r\n");
    ::chmod("Log.dat", 0640);
    SaveLines("Log.dat", {"y"});
    struct stat info {};
    ASSERT_EQ(::stat("Log.dat", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SaveLines, KeepsTheOwnerAndGroupOfTheFileItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    testing::TTempFolder folder;
    folder.WriteBytes("Log.dat", "x\r\n");
    // The ids differ from root's own 0, so a replacement that merely kept its creator's ids would
    // show.
    ASSERT_EQ(::chown("Log.dat", 65534, 65534), 0);
    SaveLines("Log.dat", {"y"});
    struct stat info {};
    ASSERT_EQ(::stat("Log.dat", &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

// A Base file the user linked into another folder (a synchronised one, say):
// every way of writing it updates the link's target and leaves the link.
struct TLinkedWriteRow {
    const char* name;
    const char* before;
    void (*write)();
    const char* after;
};

// A row's starting bytes choose the way the last line is added: "a\r\n" is canonical and can take
// "b" at its end, while "a\n" cannot, so the file is rewritten and its first line gets CR LF as
// well.
const TLinkedWriteRow kLinkedWrites[] = {
    {"rewrite", "a\r\n", [] { SaveLines("Base\\Log.dat", {"b"}); }, "b\r\n"},
    {"append", "a\r\n", [] { AppendLines("Base\\Log.dat", {"b"}); }, "a\r\nb\r\n"},
    {"last line appended", "a\r\n", [] { AppendLastLine("Base\\Log.dat", TLineFile::Load("Base\\Log.dat"), "b"); },
     "a\r\nb\r\n"},
    {"last line added by a rewrite", "a\n",
     [] { AppendLastLine("Base\\Log.dat", TLineFile::Load("Base\\Log.dat"), "b"); }, "a\r\nb\r\n"},
};

TEST(LinkedFile, EveryWriteUpdatesTheTargetAndKeepsTheLink) {
    namespace fs = std::filesystem;
    for (const TLinkedWriteRow& row : kLinkedWrites) {
        testing::TTempFolder folder;
        folder.WriteBytes("Synced/Log.dat", row.before);
        ::chmod("Synced/Log.dat", 0640);
        fs::create_directory("Base");
        // A relative link is resolved from the folder that holds it, here Base, hence the "..".
        fs::create_symlink("../Synced/Log.dat", "Base/Log.dat");
        row.write();
        EXPECT_TRUE(fs::is_symlink("Base/Log.dat")) << row.name;
        EXPECT_EQ(folder.ReadBytes("Synced/Log.dat"), row.after) << row.name;
        struct stat info {};
        ASSERT_EQ(::stat("Synced/Log.dat", &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u) << row.name;
        // A temporary file could be left beside the link or beside its target, so both folders
        // must hold just their one entry.
        for (const char* each : {"Base", "Synced"}) {
            int entries = 0;
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(each)) ++entries;
            EXPECT_EQ(entries, 1) << row.name << ": no temporary file is left in " << each;
        }
    }
}

TEST(RemoveStaleSaveLeftovers, RemovesOnlyOldLeftoversOfTheSavedFilesBesideThemAndBesideTheFilesTheyLinkTo) {
    namespace fs = std::filesystem;
    testing::TTempFolder folder;
    folder.WriteBytes("Base/Words.Dat", "");
    folder.WriteBytes("Synced/Log.dat", "");
    fs::create_symlink("../Synced/Log.dat", "Base/Log.dat");
    fs::create_directories("Home/Documents");
    fs::create_symlink("Home/Documents", "Docs");        // a link to a folder, no file of ours
    fs::create_symlink("Home/Documents", "Config.ini");  // a saved file the user made a link to a folder
    // A leftover is a dot, the saved file's name, ".tmp-" and six letters or digits, so "toolong"
    // with seven and "Ab_2Cd" with an underscore are kept. Age decides next: 25 hours is old
    // enough, 23 is not. Config.ini links to a folder, so only the leftover beside the link itself
    // goes; those in Home and in Home/Documents belong to someone else and stay.
    const struct {
        const char* file;
        std::chrono::hours age;
        bool removed;
    } rows[] = {
        {"Base/.Words.Dat.tmp-Ab12Cd", std::chrono::hours(25), true},
        {"Base/.W1.Dat.tmp-Xy34Zw", std::chrono::hours(48), true},     // the file itself is not there yet
        {"Synced/.Log.dat.tmp-Zz99Yy", std::chrono::hours(48), true},  // beside a link's target
        {".Config.ini.tmp-Qq11Ww", std::chrono::hours(48), true},
        {"Base/.Words.Dat.tmp-Cd34Ef", std::chrono::hours(23), false},  // another instance may be saving it
        {"Base/.Words.Dat.tmp-toolong", std::chrono::hours(48), false},
        {"Base/.Words.Dat.tmp-Ab_2Cd", std::chrono::hours(48), false},  // no name mkostemp gives
        {"Base/.W2.Dat.tmp-Ab12Cd", std::chrono::hours(48), false},     // of a file not saved
        {"Base/.hidden", std::chrono::hours(48), false},
        {"Other/.Words.Dat.tmp-Ab12Cd", std::chrono::hours(48), false},  // a folder never saved in
        {"Home/.profile.tmp-backup", std::chrono::hours(72), false},     // beside a linked folder
        {"Home/.Documents.tmp-Ab12Cd", std::chrono::hours(72), false},
        {"Home/Documents/.Config.ini.tmp-Ab12Cd", std::chrono::hours(72), false},
    };
    for (const auto& row : rows) {
        folder.WriteBytes(row.file, "x\r\n");
        // The age is set after the write, since writing would move the modification time to now
        // again.
        fs::last_write_time(row.file, fs::file_time_type::clock::now() - row.age);
    }
    // The list mixes spellings on purpose: "base\\log.dat" must lead through the link to Synced.
    // It also names a file in a folder that does not exist, which must be passed over without an
    // error.
    RemoveStaleSaveLeftovers({"Base\\Words.Dat", "Base\\W1.Dat", "base\\log.dat", "Config.ini", "Missing\\A.Dat"});
    for (const auto& row : rows) EXPECT_EQ(!fs::exists(row.file), row.removed) << row.file;
    EXPECT_EQ(folder.ReadBytes("Base/Words.Dat"), "");
    EXPECT_TRUE(fs::is_symlink("Base/Log.dat"));
}

// What a load could not read, the bytes from the first NUL on, stands after
// the lines of every rewrite, unchanged.
struct TNulRow {
    const char* name;
    std::string before;
    void (*write)();
    std::string after;
};

// The lines are views that own no text, so the reading has to stay alive until the save has
// returned. They end at the first NUL; the bytes after it are not handed over, and the save has to
// take them from the file on disk.
void SaveLoadedLinesAndX() {
    const TLineFile loaded = TLineFile::Load("Words.Dat");
    std::vector<std::string_view> lines = loaded.Lines();
    lines.push_back("x");
    SaveLines("Words.Dat", lines);
}

// A file with a NUL is not canonical, so this goes through a rewrite: "x" lands after the last
// line read and before the NUL, not at the end of the file.
void AppendXAsLastLine() { AppendLastLine("Words.Dat", TLineFile::Load("Words.Dat"), "x"); }

// The NUL stands behind 100 002 other bytes, more than one 64 KiB piece, so the search for it must
// go on past the first read. The second NUL shows that the tail does not stop at the next one.
const std::string kFarNul = std::string(100'000, 'a') + "\r\n" + "\0b\0c\r\n"s;
const std::string kLongTail = "\0"s + std::string(200'000, 'z') + "\r\n";

// Traced for the first row: "a\r\nb\0c\r\nd\n" loads as "a" and "b". The rewrite gives
// "a\r\nb\r\nx\r\n", where "b" gains the line end it lacked, and then the tail "\0c\r\nd\n"
// follows with its lone LF untouched. In the last row the file has no lines and none are saved, so
// it must come out identical.
const TNulRow kNulRows[] = {
    {"save after a load", "a\r\nb\0c\r\nd\n"s, SaveLoadedLinesAndX, "a\r\nb\r\nx\r\n\0c\r\nd\n"s},
    {"last line added", "a\r\nb\0c\r\nd\n"s, AppendXAsLastLine, "a\r\nb\r\nx\r\n\0c\r\nd\n"s},
    {"nul first", "\0a\r\n"s, [] { SaveLines("Words.Dat", {"x"}); }, "x\r\n\0a\r\n"s},
    {"nul last", "a\r\n\0"s, AppendXAsLastLine, "a\r\nx\r\n\0"s},
    {"nul after the first piece read", kFarNul, AppendXAsLastLine,
     std::string(100'000, 'a') + "\r\nx\r\n" + "\0b\0c\r\n"s},
    {"tail longer than a piece", kLongTail, [] { SaveLines("Words.Dat", {}); }, kLongTail},
};

TEST(SaveLines, KeepEveryByteFromTheFirstNulOnAfterTheLines) {
    for (const TNulRow& row : kNulRows) {
        testing::TTempFolder folder;
        folder.WriteBytes("Words.Dat", row.before);
        row.write();
        EXPECT_EQ(folder.ReadBytes("Words.Dat"), row.after) << row.name;
    }
}

// A path that names no regular file is an error at once for every way of
// reading or writing it, and stays what it was; nothing waits on a FIFO
// that no one writes into or reads from.
TEST(LineFile, APathThatNamesNoRegularFileFailsAtOnceAndStaysAsItWas) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        void (*make)(const char* path);
    } kinds[] = {
        {"fifo", [](const char* path) { ASSERT_EQ(::mkfifo(path, 0644), 0); }},
        {"folder", [](const char* path) { fs::create_directory(path); }},
        {"socket",
         [](const char* path) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // The structure starts zeroed and at most its size less one is copied, so the path
             // stays terminated.
             std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(fd);  // the socket file stays
         }},
        {"link to a device", [](const char* path) { fs::create_symlink("/dev/null", path); }},
    };
    // Reading and checking report "Cannot open", and each way of writing reports "Cannot create".
    // The last row takes its reading from a text, because loading Txt.Dat would already throw;
    // that text is canonical, so it does not ask for a rewrite.
    const struct {
        const char* name;
        void (*use)();
        const char* message;
    } uses[] = {
        {"load", [] { TLineFile::Load("Txt.Dat"); }, "Cannot open file \"Txt.Dat\""},
        {"check before an append", [] { FileEndsCanonically("Txt.Dat"); }, "Cannot open file \"Txt.Dat\""},
        {"save", [] { SaveLines("Txt.Dat", {"a"}); }, "Cannot create file \"Txt.Dat\""},
        {"append", [] { AppendLines("Txt.Dat", {"a"}); }, "Cannot create file \"Txt.Dat\""},
        {"last line added", [] { AppendLastLine("Txt.Dat", TLineFile::FromText("a\r\n"), "b"); },
         "Cannot create file \"Txt.Dat\""},
    };
    for (const auto& kind : kinds) {
        testing::TTempFolder folder;
        kind.make("Txt.Dat");
        // symlink_status looks at the link itself; a status that followed it would report the
        // device behind it and miss a link replaced by something else.
        const fs::file_type type = fs::symlink_status("Txt.Dat").type();
        for (const auto& use : uses) {
            try {
                use.use();
                // ADD_FAILURE records the failure and goes on, so one missing error does not hide
                // the remaining combinations.
                ADD_FAILURE() << kind.name << ", " << use.name << ": no error";
            } catch (const EPlatformError& error) {
                EXPECT_STREQ(error.what(), use.message) << kind.name << ", " << use.name;
            }
            EXPECT_EQ(fs::symlink_status("Txt.Dat").type(), type) << kind.name << ", " << use.name;
        }
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) ++entries;
        EXPECT_EQ(entries, 1) << kind.name << ": no temporary file is left behind";
    }
}

// The folder Base does not exist, and a save does not create it: afterwards the temporary folder
// must still be empty.
TEST(SaveLines, FailureRaisesAnErrorNamingTheFileAndCreatesNothing) {
    testing::TTempFolder folder;
    try {
        SaveLines("Base\\Words.Dat", {"new"});
        FAIL();
    } catch (const EFileCreateError& error) {
        EXPECT_STREQ(error.what(), "Cannot create file \"Base\\Words.Dat\"");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// In a folder with mode 0555 no new file can be made, so the save fails before anything has
// touched the old one.
TEST(SaveLines, FailureLeavesTheOldFileWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    testing::TTempFolder folder;
    folder.WriteBytes("Base/Words.Dat", "keep\r\n");
    ::chmod("Base", 0555);
    EXPECT_THROW(SaveLines("Base\\Words.Dat", {"new"}), EFileCreateError);
    ::chmod("Base", 0755);
    EXPECT_EQ(folder.ReadBytes("Base/Words.Dat"), "keep\r\n");
}

// A rename needs write permission on the folder only and would replace a file of mode 0444 without
// complaint, so the save has to look at the file's own permission.
TEST(SaveLines, RefusesAFileTheUserMadeReadOnly) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    testing::TTempFolder folder;
    folder.WriteBytes("Words.Dat", "keep\r\n");
    ::chmod("Words.Dat", 0444);
    EXPECT_THROW(SaveLines("Words.Dat", {"new"}), EFileCreateError);
    EXPECT_EQ(folder.ReadBytes("Words.Dat"), "keep\r\n");
}

// The same line is added to two equal files, once in place and once by load and rewrite. On
// canonical files the two ways must be interchangeable, byte for byte.
TEST(AppendLines, GiveTheBytesOfARewriteOnACanonicalFile) {
    testing::TTempFolder folder;
    folder.WriteBytes("a.txt", "x\r\ny\r\n");
    folder.WriteBytes("b.txt", "x\r\ny\r\n");
    AppendLines("a.txt", {"z"});
    const TLineFile b = TLineFile::Load("b.txt");
    std::vector<std::string_view> lines = b.Lines();
    lines.push_back("z");
    SaveLines("b.txt", lines);
    EXPECT_EQ(folder.ReadBytes("a.txt"), folder.ReadBytes("b.txt"));
    EXPECT_THROW(AppendLines("missing.txt", {"z"}), EFileCreateError);
    EXPECT_FALSE(std::filesystem::exists("missing.txt")) << "append never creates a file";
}

TEST(FileEndsCanonically, AgreesWithALoadedFileWithoutKeepingIt) {
    testing::TTempFolder folder;
    // With 65 535 bytes before it, the CR of "\r\n" is the last byte of the first 64 KiB and the
    // LF the first of the next, so the check must remember a CR across reads. One more "x" moves
    // the whole line end into the second piece. In "\ry" the CR turns out to be a lone one only
    // after the next read, and in "\r" nothing follows at all.
    const std::string piece(64 * 1024 - 1, 'x');  // a line end where one read stops and the next begins
    const std::string rows[] = {
        "",
        "a\r\n",
        "\r\n\r\n",
        "a",
        "a\n",
        "\n",
        "a\r",
        "a\r\rb\r\n",
        "a\n\rb\r\n",
        std::string("a\r\n\0b\r\n", 7),
        std::string("\0", 1),
        piece + "\r\n",
        piece + "x\r\n",
        piece + "x\n",
        piece + "\ry\r\n",
        piece + "\r",
    };
    for (const std::string& bytes : rows) {
        folder.WriteBytes("Log.dat", bytes);
        // The loaded file is the measure here, so the two ways of judging line ends cannot drift
        // apart. The names differ in case to show that this function finds files by any spelling
        // too.
        EXPECT_EQ(FileEndsCanonically("log.dat"), TLineFile::Load("Log.dat").EndsCanonically())
            << bytes.substr(bytes.size() > 8 ? bytes.size() - 8 : 0);
    }
    EXPECT_THROW(FileEndsCanonically("missing.txt"), EFileOpenError);
    std::filesystem::create_directory("Base");
    EXPECT_THROW(FileEndsCanonically("Base"), EFileOpenError);
}

// The file holds 3 bytes and the two lines need 6 more, so under a limit of 5 the write can begin
// but not finish. The bytes that got through must be taken off again, or the next append would
// follow a broken line. The inner block ends the limit before the file is read and appended to
// again.
TEST(AppendLines, AWriteThatFailsPartWayIsCutBackOff) {
    testing::TTempFolder folder;
    folder.WriteBytes("Log.dat", "x\r\n");
    {
        const testing::TFileSizeLimit diskFull(5);  // room for one more byte
        EXPECT_THROW(AppendLines("Log.dat", {"y", "z"}), EFileCreateError);
    }
    EXPECT_EQ(folder.ReadBytes("Log.dat"), "x\r\n");
    AppendLines("Log.dat", {"y", "z"});
    EXPECT_EQ(folder.ReadBytes("Log.dat"), "x\r\ny\r\nz\r\n");
}

}  // namespace
}  // namespace kolvar
