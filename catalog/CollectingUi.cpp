#include "catalog/CollectingUi.h"

namespace veldra {

std::string CollectingUi::Joined() const {
    std::string text;
    for (const std::string& message : messages_) {
        if (!text.empty()) text += "; ";
        std::string line;
        for (std::size_t i = 0; i < message.size(); ++i) {
            const char c = message[i];
            if (c != '\n' && c != '\r') {
                line += c;
                continue;
            }
            // A break is LF CR, CR LF or either alone; runs of them are one.
            while (i + 1 < message.size() && (message[i + 1] == '\n' || message[i + 1] == '\r')) ++i;
            if (!line.empty()) line += "; ";
        }
        text += line;
    }
    return text;
}

}  // namespace veldra
