/*
 * Builds the benchmark base by plain arithmetic on line indices, so an index gives the same line
 * in each run and a benchmark can work out a key or an answering line without reading the file
 * back. WriteGeneratedBase joins GeneratedLine's results for 0 to lineCount - 1 into Words.Dat,
 * then writes the phrase lists beside it. GeneratedLine and HasGeneratedAnswers rest on the same
 * two index tests, which keeps written and predicted lines in agreement.
 */
#include "bench/GeneratedBase.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/Cp1251.h"

namespace kolvar::bench {
namespace {

// Distinct words of one length: none is a prefix, suffix or part of another,
// and none holds a censored or no-learning pattern.
constexpr std::array<std::string_view, 100> kVocabulary = {
    "книга", "волна", "стена", "город", "время", "песня", "тепло", "ветер", "земля", "вечер", "сосна", "берег", "мороз",
    "лодка", "птица", "рыбак", "школа", "театр", "музей", "замок", "поезд", "вагон", "багаж", "карта", "ручей", "озеро",
    "пламя", "олень", "белка", "зебра", "кошка", "чайка", "ворон", "жираф", "слива", "груша", "арбуз", "вишня", "лимон",
    "финик", "салат", "масло", "сахар", "крупа", "батон", "сырок", "повар", "шофёр", "пилот", "моряк", "химик", "физик",
    "автор", "актёр", "певец", "рояль", "труба", "марка", "почта", "пакет", "сумка", "шапка", "туфля", "сапог", "лампа",
    "свеча", "полка", "диван", "столб", "рамка", "доска", "мелок", "парта", "ручка", "папка", "атлас", "кисть", "холст",
    "сцена", "экран", "фильм", "роман", "басня", "глава", "абзац", "слово", "буква", "голос", "шорох", "шёпот", "дождь",
    "туман", "вьюга", "буран", "пурга", "степь", "тайга", "скала", "залив", "ковёр",
};

// No answer or follow-up may contain ^, ;, | or @, since GeneratedLine writes these around them as
// marks.
constexpr std::array<std::string_view, 16> kAnswers = {
    "Интересно.",
    "Расскажи подробнее!",
    "Я так не думаю.",
    "Почему ты так решил?",
    "Это было давно.",
    "Мне тоже так кажется.",
    "Не знаю, что сказать.",
    "Правда?",
    "Давай поговорим о другом.",
    "Ты меня удивляешь!",
    "Хорошая мысль.",
    "Может быть.",
    "Согласен с тобой.",
    "А что было потом?",
    "Ну и ну!",
    "Звучит неплохо.",
};

constexpr std::array<std::string_view, 4> kFollowUps = {
    "А ты как думаешь?",
    "Подумай об этом.",
    "Мне пора подумать.",
    "Кстати, как погода?",
};

constexpr std::array<std::string_view, 3> kBranchLines = {
    "_ДА^Вот и хорошо.;Отлично!;",
    "_НЕТ^Жаль.;Почему же нет?;",
    "__ПОЧЕМУ^Просто так.;Сам не знаю.;",
};

struct TPhraseList {
    std::string_view name;
    std::vector<std::string_view> lines;
};

const std::vector<TPhraseList>& PhraseLists() {
    static const std::vector<TPhraseList> lists = {
        {"W1.Dat",
         {"Вопросы", "А ты как думаешь?", "Зачем тебе это знать?", "Почему ты спрашиваешь?", "Не знаю, а ты?"}},
        {"W2.Dat", {"Ответы", "Понятно.", "Продолжай.", "Интересная мысль.", "Ясно.", "Вот как."}},
        {"Povtor.Dat", {"Ты это уже говорил.", "Повторяешься.", "Опять то же самое?"}},
        {"X.Dat", {"Не груби.", "Давай без этого.", "Фу, как некрасиво."}},
        {"BigString.Dat", {"Слишком длинно.", "Покороче, пожалуйста.", "Я не успеваю читать."}},
        {"CPUpvt.dat", {"(я повторяюсь)", "(как я уже сказал)"}},
        {"AI.dat", {"Замечания", "Кстати...", "Знаешь, что я думаю?", "Мне нравится с тобой говорить."}},
        {"Begin.dat", {"Привет!", "Здравствуй!", "Рад тебя видеть."}},
        {"Pause.Dat", {"Ты где?", "Скучно...", "Может, поговорим?"}},
        {"Collection.Dat", {}},
        {"Log.dat", {}},
    };
    return lists;
}

std::string_view Pick(const auto& table, int seed) { return table[static_cast<std::size_t>(seed) % table.size()]; }

// A multiple of 50 plus 7 ends in 7, so a bare key never falls on a branch line, whose index ends
// in 8 or 9.
bool IsBareKey(int index) { return index % 50 == 7; }
bool IsBranchLine(int index) { return index % 10 >= 8; }

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

std::string GeneratedKey(int index) {
    std::string key;
    // Index 12345 picks words 1, 23 and 45. Keys repeat from index 1,000,000 on, where the first
    // pair wraps to 0.
    for (int divisor : {10000, 100, 1}) {
        if (!key.empty()) key += ' ';
        key += UpperCase(Utf8ToCp1251(kVocabulary[static_cast<std::size_t>(index / divisor % 100)]));
    }
    return key;
}

bool HasGeneratedAnswers(int index) { return !IsBranchLine(index) && !IsBareKey(index); }

int AnswerLineAtOrBefore(int index) {
    while (!HasGeneratedAnswers(index)) --index;
    return index;
}

std::string GeneratedLine(int index) {
    // The tens digit alternates the two depth 1 lines: index 8 gives entry 0, 18 gives entry 1. An
    // index ending in 9 puts the depth 2 line right after.
    if (IsBranchLine(index))
        return Utf8ToCp1251(index % 10 == 9 ? kBranchLines[2] : Pick(kBranchLines, index / 10 % 2));
    std::string line = GeneratedKey(index) + "^";
    if (IsBareKey(index)) return line;
    const int answers = 1 + index % 3;
    for (int k = 0; k < answers; ++k) {
        // Steps of 3 within 16 entries keep a line's answers different: index 5 has three, from
        // seeds 35, 38 and 41, which wrap to entries 3, 6 and 9.
        line += Utf8ToCp1251(Pick(kAnswers, index * 7 + k * 3));
        if (k == 0 && index % 4 == 1) {
            line += '|';
            line += Utf8ToCp1251(Pick(kFollowUps, index / 4));
        }
        line += ';';
    }
    // Indices such as 28 match too but have returned above as branch lines, so the mark falls on
    // 3, 53, 103.
    if (index % 25 == 3) line += '@';
    return line;
}

void WriteGeneratedBase(int lineCount) {
    const std::filesystem::path folder = "Base";
    std::filesystem::create_directories(folder);
    std::string words;
    words.reserve(static_cast<std::size_t>(lineCount) * 64);
    for (int i = 0; i < lineCount; ++i) words += GeneratedLine(i) + "\r\n";
    WriteFile(folder / "Words.Dat", words);
    for (const TPhraseList& list : PhraseLists()) {
        // A list without lines still gets its file, of zero bytes.
        std::string bytes;
        for (std::string_view line : list.lines) bytes += Utf8ToCp1251(line) + "\r\n";
        WriteFile(folder / list.name, bytes);
    }
}

}  // namespace kolvar::bench
