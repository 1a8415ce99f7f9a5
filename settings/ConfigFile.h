#pragma once
// The loaded copy of Config.ini: its lines in order. The chat program reads
// values by line number, the writers set them by key; both meet because every
// key stands on its fixed line.
#include <string>
#include <string_view>
#include <vector>

namespace kolvar {

class TConfigFile {
public:
    explicit TConfigFile(std::string path = "Config.ini") : path_(std::move(path)) {}

    // The copy becomes the file's lines. A file that cannot be opened raises
    // EFileOpenError and leaves the copy as it was.
    void Load();
    // The text after the first "=" of line n (from 1), or the whole line when
    // it holds none. An empty copy gives "" for every n; otherwise a line the
    // copy lacks raises EListIndexError.
    std::string ValueAtLine(int n) const;
    // Replaces the first line whose key equals `key` ignoring case by
    // key "=" value, in place; appends it when no line has the key. An empty
    // value is written as "key=" so the file keeps its lines. Every later
    // save carries the key. A key or value holding CR, LF or NUL would add or
    // cut lines: refused (EInvalidSettingError), the copy unchanged.
    void SetValue(std::string_view key, std::string_view value);
    // SetValue, then Resave.
    void StoreValue(std::string_view key, std::string_view value);
    // Saves the file as it is on disk at this moment with every key set in
    // this run merged in, as SetValue set them, in that order: what another
    // program stored meanwhile survives, and a key whose save failed goes into
    // the file with the next save that succeeds. A missing file gets the
    // whole copy. A file that exists but cannot be read is not overwritten
    // (EFileOpenError). Every line gets a CR LF end.
    void Resave() const;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    struct TChange {
        std::string key;
        std::string value;
    };

    std::string path_;
    std::vector<std::string> lines_;
    // Each key set in this run once, where it was first set, spelled and
    // valued as it was last set: replaying these gives what replaying every
    // SetValue gives.
    std::vector<TChange> changes_;
};

}  // namespace kolvar
