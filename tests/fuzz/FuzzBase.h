#pragma once
// A small Base folder made from fuzz input: the knowledge base and the phrase
// lists, their lines drawn mostly from a few letters so that keys, phrases
// and replies meet, with every kind of line end, a NUL now and then, and now
// and then a file missing or named in another case.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace kolvar::testing {

class TTempFolder;

// The files of Base that the answer step opens, as the engine names them.
const std::vector<std::string>& AnswerStepFiles();

// Writes every file of AnswerStepFiles() under folder/Base (the old Base is
// removed first); a file may be left out.
void WriteFuzzBase(FuzzedDataProvider& input, const TTempFolder& folder);

// A phrase as the window or the exchange file hands it over: no CR, LF or NUL.
std::string ConsumePhrase(FuzzedDataProvider& input, const std::string& previous);

}  // namespace kolvar::testing
