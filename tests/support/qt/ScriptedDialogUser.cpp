/*
 * Answers each dialog from the front of its own queue, after noting what it opened with, so even a
 * dialog without an answer leaves its preset on record.
 */
#include "tests/support/qt/ScriptedDialogUser.h"

#include <gtest/gtest.h>

namespace kolvar::testing {
namespace {

template <typename T>
std::optional<T> NextAnswer(std::deque<std::optional<T>>& answers, const char* dialog) {
    if (answers.empty()) {
        ADD_FAILURE() << "a " << dialog << " dialog opened with no answer queued";
        // Reads as Cancel, so the calling code can go on after the failure.
        return std::nullopt;
    }
    // The queue is not empty here, so a nullopt taken from it is a queued Cancel.
    std::optional<T> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<int> TScriptedDialogUser::ChooseColour(QWidget*, int preset) {
    colourPresets_.push_back(preset);
    return NextAnswer(colours_, "colour");
}

std::optional<TFontChoice> TScriptedDialogUser::ChooseFont(QWidget*, const TFontChoice& preset,
                                                           std::optional<int> onlySize) {
    fontPresets_.push_back(preset);
    fontSizeLimits_.push_back(onlySize);
    return NextAnswer(fonts_, "font");
}

TScriptedDialogs::TScriptedDialogs() { SetDialogUser(user_); }

TScriptedDialogs::~TScriptedDialogs() { SetDialogUser(nullptr); }

}  // namespace kolvar::testing
