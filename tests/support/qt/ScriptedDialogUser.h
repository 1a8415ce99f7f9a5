#pragma once
// A dialog user that answers the colour and font dialogs from a script and
// records what they opened with.
#include <deque>
#include <optional>
#include <vector>

#include "platform/ui/DialogUser.h"

namespace kolvar::testing {

class TScriptedDialogUser : public TDialogUser {
public:
    // The answers of the next dialogs, in order: a value is OK with it, nullopt is Cancel.
    void QueueColour(std::optional<int> answer) { colours_.push_back(answer); }
    void QueueFont(std::optional<TFontChoice> answer) { fonts_.push_back(std::move(answer)); }
    // What the dialogs opened with, in order.
    const std::vector<int>& ColourPresets() const { return colourPresets_; }
    const std::vector<TFontChoice>& FontPresets() const { return fontPresets_; }
    const std::vector<std::optional<int>>& FontSizeLimits() const { return fontSizeLimits_; }
    // A dialog with no queued answer fails the test and cancels.
    std::optional<int> ChooseColour(QWidget* parent, int preset) override;
    std::optional<TFontChoice> ChooseFont(QWidget* parent, const TFontChoice& preset,
                                          std::optional<int> onlySize) override;

private:
    std::deque<std::optional<int>> colours_;
    std::deque<std::optional<TFontChoice>> fonts_;
    std::vector<int> colourPresets_;
    std::vector<TFontChoice> fontPresets_;
    std::vector<std::optional<int>> fontSizeLimits_;
};

// Installs a fresh TScriptedDialogUser for one scope (a test) and the real dialogs after.
class TScriptedDialogs {
public:
    TScriptedDialogs();
    ~TScriptedDialogs();
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

    TScriptedDialogUser& User() { return *user_; }

private:
    std::shared_ptr<TScriptedDialogUser> user_ = std::make_shared<TScriptedDialogUser>();
};

}  // namespace kolvar::testing
