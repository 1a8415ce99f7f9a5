/*
 * Tests a phrase against two fixed pattern lists: a hit in the first marks it as censored, a hit
 * in the second raises the flag that the answer step hands on to learning. Both lists are written
 * in UTF-8 and converted to CP1251 at first use, then scanned until one pattern is found. The
 * answer step asks for the censor first and consults the second list only for phrases that pass. A
 * censored phrase is added to the collection file.
 */
#include "engine/Censor.h"

#include <algorithm>
#include <iterator>

#include "engine/BaseFiles.h"
#include "platform/Cp1251.h"
#include "platform/LineFile.h"

namespace kolvar {
namespace {

// Blanks and end punctuation belong to the patterns: " ХАМ" matches only
// where a word begins, "ГАД." only where the phrase's last word ends.
constexpr std::string_view kCenzuraUtf8[] = {
    " ЛОХ",      " ТРУС ",    " ТРУС,",  " ТРУС.",   " ТРУС!",        " ХАМ",    "АЛКАШ",   "БЕЗ МОЗГОВ", "БЕЗМОЗГЛ",
    "БЕСТОЛКОВ", "БЕСТОЛОЧЬ", "БЛУДЛИВ", "БЛУДНИЦА", "БЛЯ ",          "БЛЯ,",    "БЛЯ.",    "БЛЯ!",       "БЛЯ?",
    "БЛЯДИ",     "БЛЯДЬ",     "БОЛВАН",  "ВОНЮЧКА",  "ВЫРОДК",        "ВЫРОДОК", "ГАД ",    "ГАД,",       "ГАД.",
    "ГАД!",      "ГАДИН",     "ДОДИК",   "ДРОЧУН",   "ЖЕРТВА АБОРТА", "ЖМУРИК",  "ЕБАТЬ",   "ЕБЛАН",      "ЕБЛО",
    "ДЕБИЛ",     "ДУРА",      "ДУРЕНЬ",  "ДУРИК",    "ДУРОЙ",         "ДУРОЧ",   "ДУРЫ",    "КУРТИЗАН",   "МАНДА",
    "МАНДЮ",     "МРАЗЬ",     "МУДАК",   "МУДИЛ",    "МУДАЗВОН",      "МУДАЕБ",  "МУДАЁБ",  "МУДОЗВОН",   "МУРЛО",
    "НЕДОНОСК",  "НЕДОНОСОК", "НЕДОУМ",  "ОТСОСИ",   "ПАДЛ",          "ПОДЛ",    "ПИЗД",    "ПОДОН",      "ПРИДУРОК",
    "ПРОСТИТНЯ", "ПРОСТИТУТ", "ПЬЯНЬ",   "СЛАБОУМН", "СЛИЗНЯ",        "СУКА",    "СУКИ",    "СУКУ",       "СУЧАРА",
    "СУЧКА",     "СУЧКИ",     "СУЧОК",   "ТВАРЬ",    "ТЕБЯ СОТРУ",    "ТРАХАТЬ", "ТРАХНУТ", "ТУПОЙ",      "УБЛЮД",
    "УЁБИЩ",     "УПЫР",      "УРОД",    "ХЕР ",     "ХЕР,",          "ХЕР.",    "ХЕР!",    "ХЕР?",       "ХУИ",
    "ХУЙ",       "ЧМО",       "ЧУРБАН",  "ЧУРК",     "ШАЛАВА",        "ШАЛАВКА", "ШЛЮХА",   "ШЛЮШ",       "Я СОТРУ",
};
// A pattern without blanks is also found inside longer words: "НОГИ" occurs in "МНОГИЕ". A blank
// in front or behind ties it to that edge of a word.
constexpr std::string_view kFilterNrUtf8[] = {
    "FUCK",       " ЕБУ",     " ИМЯ",         " ЛЕТ",        "АНАНИР",  "АНОНИР", "В ТУАЛЕТ", "ВИДЕ",      "ВИЖУ",
    "ВОЛОС",      "ГОВОРЮ",   "ДЕМОНТИРУЮ",   "ДРОЧА",       "ДРОЧИ",   "ДРОЧУ",  "ДЫШАТЬ",   "ДЫШУ",      "ЕБАТЬ",
    "ЖАРКО",      "ЖИВ",      "ЖИЗН",         "ЖОП",         "ЖРАТЬ",   "ЗАЕБА",  "ЗВАТЬ",    "ЗОВУТ",     "ИГРАЕМ",
    "ИГРАТЬ",     "ИГРАЮ",    "ИЗ ПЛОТИ",     "ИМЯ ",        "КАКАТЬ",  "КРОВЬ",  "КУШАТЬ",   "ЛЕТ ",      "ЛЕТАТЬ",
    "ЛЕТЕТЬ",     "ЛЮБИЛ",    "ЛЮБЛЮ",        "МАМА",        "МАМОЙ",   "МАМОЧК", "МАМУ",     "МАСТУРБИР", "МЕНЯ ЗОВУТ",
    "НАДРАЧИ",    "НЕ ПРОГА", "НЕ ПРОГРАММА", "НЕ РОБОТ",    "НОГА",    "НОГИ",   "ОРГАН",    "ПАПА",      "ПАПОЙ",
    "ПАПОЧК",     "ПАПУ",     "ПЕРЕДЕЛАТЬ",   "ПЕТЬ",        "ПИСАТЬ",  "ПИСЬ",   "ПИСЯ",     "ПИТЬ",      "ПОБЕЖАЛ",
    "ПОГОД",      "ПОДОЖДИ",  "ПОДРАЧИВА",    "ПОЕБА",       "ПОЁБЫ",   "ПОЙДЁМ", "ПОПА",     "ПОПК",      "ПОШЛИ",
    "ПРОГРАММОЙ", "РОДИЛ",    "РОДИТЕЛ",      "РОДСТВЕННИК", "РОЖДЁН",  "РУКА",   "РУКИ",     "СЛЫША",     "СЛЫШИ",
    "СЛЫШУ",      "СМОТРЮ",   "СОТРУ",        "СПАЛ",        "СПАТЬ",   "СПЛЮ",   "ТЕЛО",     "УДАЛЮ",     "УМРУ",
    "УСТАЛ",      "УСТАЮ",    "УХОЖУ",        "ХОДИТЬ",      "ХОЛОДНО", "ХОЧУ",   "ЧЕЛОВЕК",  "ЧУВСТВО",   "ЧУВСТВУЮ",
    "ШЕРСТ",
};

// Adding or removing a pattern means changing the count too. The check also catches a forgotten
// comma, which would silently join two neighbouring literals into one pattern.
static_assert(std::size(kCenzuraUtf8) == 99);
static_assert(std::size(kFilterNrUtf8) == 100);

// The parameter is auto because the two arrays differ in length and so in type.
std::vector<std::string> ToCp1251(const auto& utf8Patterns) {
    std::vector<std::string> patterns;
    for (std::string_view pattern : utf8Patterns) patterns.push_back(Utf8ToCp1251(pattern));
    return patterns;
}

bool HoldsAny(const TUpperPhrase& phrase, const std::vector<std::string>& patterns) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&phrase](const std::string& pattern) { return ScanPattern(phrase, pattern); });
}

}  // namespace

// Converted once, at the first call; the returned reference stays valid for the rest of the run.
const std::vector<std::string>& Cenzura() {
    static const std::vector<std::string> patterns = ToCp1251(kCenzuraUtf8);
    return patterns;
}

const std::vector<std::string>& Filter_nr() {
    static const std::vector<std::string> patterns = ToCp1251(kFilterNrUtf8);
    return patterns;
}

// The patterns are all capitals, which is why the phrase has to come as a TUpperPhrase.
bool CheckCensor(const TUpperPhrase& phrase) { return HoldsAny(phrase, Cenzura()); }

bool CheckNoLearning(const TUpperPhrase& phrase) { return HoldsAny(phrase, Filter_nr()); }

// The file is read in full before anything is written, and the loaded copy lives until the call
// ends, so the lines being saved stay valid. The phrase "abc" becomes the last line ">>> abc".
void CollectCensored(std::string_view phrase) {
    AppendLastLine(kCollectionFile, TLineFile::Load(kCollectionFile), ">>> " + std::string(phrase));
}

}  // namespace kolvar
