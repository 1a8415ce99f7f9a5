#pragma once
// A generated "Base" folder for the benchmarks: a knowledge base of any size
// with realistic keys, answers and topics, plus small phrase lists (cp1251).
#include <string>

namespace kolvar::bench {

// Writes "Base\Words.Dat" with `lineCount` lines, every phrase list, the
// censored collection and the log under the current directory.
void WriteGeneratedBase(int lineCount);

// Line `index` of the generated "Base\Words.Dat". Most lines are main lines
// with one to three answers (some with a follow-up, some with the end mark);
// lines 8 and 9 of every ten are branch lines of depth 1 and 2; line 7 of
// every fifty is a bare key.
std::string GeneratedLine(int index);

// True for the main lines that have answers.
bool HasGeneratedAnswers(int index);

// The key of main line `index`: three words of a vocabulary of distinct
// five-letter words, picked by the decimal digits of `index` in pairs, so
// a phrase made of one key's words fits no other key, whole or word by word.
std::string GeneratedKey(int index);

// The last main line with answers at or before `index`.
int AnswerLineAtOrBefore(int index);

}  // namespace kolvar::bench
