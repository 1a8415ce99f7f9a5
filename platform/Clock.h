#pragma once
// The clock and the user's date/time formats, behind an interface so tests
// can pin them. One reading gives both the date and the time of a line.
#include <ctime>
#include <memory>
#include <string>

namespace kolvar {

class TClock {
public:
    virtual ~TClock() = default;
    virtual std::tm Now() const = 0;
    // cp1251 text in the user's short date / long time format.
    virtual std::string ShortDate(const std::tm& moment) const = 0;
    virtual std::string LongTime(const std::tm& moment) const = 0;
};

// strftime with the user's LC_TIME.
std::unique_ptr<TClock> MakeSystemClock();

}  // namespace kolvar
