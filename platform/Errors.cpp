#include "platform/Errors.h"

namespace kolvar {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string.
std::string Message(std::string_view before, std::string_view subject, std::string_view after) {
    std::string message;
    message.reserve(before.size() + subject.size() + after.size());
    return message.append(before).append(subject).append(after);
}

// The text with CR, LF and NUL as blanks, so the message stays one whole line.
std::string OnOneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return line;
}

}  // namespace

EFileOpenError::EFileOpenError(std::string_view path) : EPlatformError(Message("Cannot open file \"", path, "\"")) {}

EFileCreateError::EFileCreateError(std::string_view path)
    : EPlatformError(Message("Cannot create file \"", path, "\"")) {}

EListIndexError::EListIndexError(std::ptrdiff_t index)
    : EPlatformError(Message("List index out of bounds (", std::to_string(index), ")")) {}

EConvertError::EConvertError(std::string_view text)
    : EPlatformError(Message("'", text, "' is not a valid integer value")) {}

EInvalidSettingError::EInvalidSettingError(std::string_view key)
    : EPlatformError(Message("Setting \"", OnOneLine(key), "\" cannot hold a line break or NUL")) {}

EInvalidGraphicError::EInvalidGraphicError(std::string_view path)
    : EPlatformError(Message("Bitmap image \"", path, "\" is not valid")) {}

}  // namespace kolvar
