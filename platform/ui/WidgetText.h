#pragma once
// Text at the widget boundary: everything behind the widgets is cp1251, Qt
// holds UTF-16. The conversion goes through the platform's own table.
#include <QString>
#include <string>
#include <string_view>

namespace kolvar {

QString ToQString(std::string_view cp1251);
// A character cp1251 cannot hold becomes "?".
std::string ToCp1251(const QString& text);

}  // namespace kolvar
