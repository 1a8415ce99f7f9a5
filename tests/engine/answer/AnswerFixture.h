#pragma once
// The engine's test bed with a small Base: one line in each reply list, so
// every path is told by its answer, and an empty knowledge base. A draw left
// unscripted gives its lowest value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "tests/support/EngineTestBed.h"

namespace kolvar::testing {

class TAnswerTest : public ::testing::Test, public TEngineTestBed {
protected:
    TAnswerTest() {
        folder.WriteLines("Base/Words.Dat", {});
        folder.WriteLines("Base/W1.Dat", {"Зачем тебе?"});
        folder.WriteLines("Base/W2.Dat", {"Понятно."});
        folder.WriteLines("Base/Povtor.Dat", {"Ты повторяешься."});
        folder.WriteLines("Base/X.Dat", {"Не груби."});
        folder.WriteLines("Base/BigString.Dat", {"Слишком длинно."});
        folder.WriteLines("Base/CPUpvt.dat", {"(опять я)"});
        folder.WriteLines("Base/Collection.Dat", {});
    }

    // Types the phrase into the input line and sends it.
    void Say(const std::string& utf8Phrase) {
        shell.input = Cp(utf8Phrase);
        engine.AnswerPhrase();
    }

    std::vector<std::string> Lines(const std::string& path) const { return folder.ReadLines(path); }
    // The program lines the window was asked to show, as recorded.
    std::vector<std::string> CpuLines() const { return shell.CallsStartingWith("ShowCpuLine"); }
    std::string LastCpuLine() const {
        const std::vector<std::string> lines = CpuLines();
        return lines.empty() ? "" : lines.back();
    }
};

}  // namespace kolvar::testing
