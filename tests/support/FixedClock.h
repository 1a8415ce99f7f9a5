#pragma once
// A clock that shows one fixed moment as "19.12.2026" and "14:05:09";
// tests move it by changing `moment`. Counts its readings.
#include <cstdio>

#include "platform/Clock.h"

namespace kolvar::testing {

class TFixedClock : public TClock {
public:
    TFixedClock() {
        moment.tm_year = 2026 - 1900;
        moment.tm_mon = 11;
        moment.tm_mday = 19;
        moment.tm_hour = 14;
        moment.tm_min = 5;
        moment.tm_sec = 9;
    }
    std::tm Now() const override {
        ++readings;
        return moment;
    }
    std::string ShortDate(const std::tm& m) const override {
        char text[32];
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", m.tm_mday, m.tm_mon + 1, m.tm_year + 1900);
        return text;
    }
    std::string LongTime(const std::tm& m) const override {
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", m.tm_hour, m.tm_min, m.tm_sec);
        return text;
    }

    std::tm moment{};
    mutable int readings = 0;
};

}  // namespace kolvar::testing
