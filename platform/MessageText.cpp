/*
 * Fills numbered templates in one left-to-right scan, from which the error type also takes its
 * English what() text.
 */
#include "platform/MessageText.h"

#include <utility>

namespace veldra {

std::string Substitute(const std::string& text, std::initializer_list<std::string> values) {
    return Substitute(text, std::vector<std::string>(values));
}

std::string Substitute(const std::string& text, const std::vector<std::string>& values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Just one digit is read, so "%12" with the single value "a" gives "a2".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                filled += values[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

// The base is built before the members, so Substitute reads values before the move empties it.
MessageError::MessageError(const char* context, const char* source, std::vector<std::string> values)
    : std::runtime_error(Substitute(source, values)), context_(context), source_(source),
      values_(std::move(values)) {}

}  // namespace veldra
