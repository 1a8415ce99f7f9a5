#include "platform/Errors.h"

namespace kolvar {

EFileOpenError::EFileOpenError(std::string_view path)
    : EPlatformError("Cannot open file \"" + std::string(path) + "\"") {}

EFileCreateError::EFileCreateError(std::string_view path)
    : EPlatformError("Cannot create file \"" + std::string(path) + "\"") {}

EListIndexError::EListIndexError(std::ptrdiff_t index)
    : EPlatformError("List index out of bounds (" + std::to_string(index) + ")") {}

EConvertError::EConvertError(std::string_view text)
    : EPlatformError("'" + std::string(text) + "' is not a valid integer value") {}

}  // namespace kolvar
