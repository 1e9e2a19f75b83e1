// The core's user-facing texts are English templates with %1 … %9 where
// paths, names and numbers go. They are translated through Ui::Translate,
// and only then filled in, so that a translation may place the values where
// its language wants them. The error log never goes through this: it stays
// English.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

// Marks a text for the translation tools where it is defined apart from the
// Ui::Translate call that uses it. The core never includes Qt, so the mark is
// defined here as the text itself, token for token as Qt defines it, so that
// a file that includes both sees one definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace veldra {

// The line break inside a message's text: LF CR, as the editor's messages
// have always been written (the screen shows it as one break).
constexpr const char* kMessageBreak = "\n\r";

// The template with each %N (N = 1 … 9) replaced by the N-th value, in one
// pass: a value that itself holds "%2" stays as it is. A %N without a value,
// and any other '%', stay as written.
std::string Substitute(const std::string& text, std::initializer_list<std::string> values);
std::string Substitute(const std::string& text, const std::vector<std::string>& values);

// An error whose text reaches the user through the general error report:
// what() is the English text, and the template with its values is kept, so
// that the report can show it in the user's language.
class MessageError : public std::runtime_error {
public:
    // context and source are string literals marked with QT_TRANSLATE_NOOP.
    MessageError(const char* context, const char* source, std::vector<std::string> values);
    const char* Context() const { return context_; }
    const char* Source() const { return source_; }
    const std::vector<std::string>& Values() const { return values_; }

private:
    const char* context_;
    const char* source_;
    std::vector<std::string> values_;
};

}  // namespace veldra
