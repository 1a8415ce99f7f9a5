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
    // value is written as "key=" so the file keeps its lines.
    void SetValue(std::string_view key, std::string_view value);
    // SetValue on the copy and on the file as it is on disk at this moment,
    // then saves the file: what another program stored meanwhile survives.
    // A file that exists but cannot be read is not overwritten
    // (EFileOpenError); the copy keeps the value either way.
    void StoreValue(std::string_view key, std::string_view value);
    // Saves the file as it is on disk at this moment, for a command that
    // changes no key and still saves: its lines get CR LF ends, a missing file
    // is created empty. A file that exists but cannot be read is not
    // overwritten (EFileOpenError).
    void Resave() const;
    // Replaces the file with the copy. Refused (EFileCreateError) when the
    // file exists but was never loaded, so a failed load cannot cost the
    // file its other lines.
    void Save() const;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    // The file as it is on disk now; empty when there is none.
    TConfigFile OnDisk() const;
    void WriteFile() const;

    std::string path_;
    std::vector<std::string> lines_;
    bool loaded_ = false;
};

}  // namespace kolvar
