/*
 * Reads the system time as broken-down local time and renders it with strftime, whose output
 * passes through the UTF-8 to cp1251 conversion.
 */
#include "platform/Clock.h"

#include "platform/Cp1251.h"

namespace kolvar {
namespace {

class TSystemClock : public TClock {
public:
    std::tm Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    }
    std::string ShortDate(const std::tm& moment) const override { return Format("%x", moment); }
    std::string LongTime(const std::tm& moment) const override { return Format("%X", moment); }

private:
    // strftime speaks the locale's own encoding, UTF-8 on our systems.
    static std::string Format(const char* format, const std::tm& moment) {
        char text[128];
        // When the text does not fit, strftime returns 0 and leaves the buffer unspecified, so the
        // view takes this length and the result is empty.
        const std::size_t length = std::strftime(text, sizeof text, format, &moment);
        return Utf8ToCp1251(std::string_view(text, length));
    }
};

}  // namespace

std::unique_ptr<TClock> MakeSystemClock() { return std::make_unique<TSystemClock>(); }

}  // namespace kolvar
