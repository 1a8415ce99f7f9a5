#pragma once
// The platform's exceptions. Messages are cp1251 text, like everything the
// engine handles; the error box converts them at the window boundary.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kolvar {

class EPlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened for reading: Cannot open file "Base\W1.Dat"
class EFileOpenError : public EPlatformError {
public:
    explicit EFileOpenError(std::string_view path);
};

// A file that cannot be created or written: Cannot create file "Config.ini"
class EFileCreateError : public EPlatformError {
public:
    explicit EFileCreateError(std::string_view path);
};

// An index outside a list: List index out of bounds (3)
class EListIndexError : public EPlatformError {
public:
    explicit EListIndexError(std::ptrdiff_t index);
};

// A text that is not an integer: 'abc' is not a valid integer value
class EConvertError : public EPlatformError {
public:
    explicit EConvertError(std::string_view text);
};

// A setting whose key or value holds CR, LF or NUL, which would split or cut
// its line: Setting "Adres" cannot hold a line break or NUL
class EInvalidSettingError : public EPlatformError {
public:
    explicit EInvalidSettingError(std::string_view key);
};

// A file that is there but holds no picture of its kind:
// Bitmap image "Images\Foto.bmp" is not valid
class EInvalidGraphicError : public EPlatformError {
public:
    explicit EInvalidGraphicError(std::string_view path);
};

}  // namespace kolvar
