// The forms' faces are the embedded ones, whatever fonts the machine has:
// the tests run with a font setup that holds DejaVu alone.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "editor/Fonts.h"

namespace veldra::testing {
namespace {

TEST(Fonts, FormsAndCaptionsResolveToTheEmbeddedFaces) {
    const struct {
        QFont font;
        const char* family;
    } cases[] = {{FormFont(), "Liberation Sans"}, {CaptionFont(), "Liberation Sans Narrow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_TRUE(QFontDatabase::families().contains(c.family));
        const QFontInfo resolved(c.font);
        EXPECT_EQ(resolved.family().toStdString(), c.family);
        EXPECT_EQ(resolved.pixelSize(), 11);
        EXPECT_FALSE(resolved.bold());
    }
}

}  // namespace
}  // namespace veldra::testing
