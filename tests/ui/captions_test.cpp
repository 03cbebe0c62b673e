/*
 * Checks the caption, label and accessible name functions against texts written out by hand, field
 * by field.
 */
#include "captions.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldTexts, CaptionsLabelsAndAccessibleNamesComeFromTheFieldTable)
{
    const char* const captions[] = {"R25=", "B=", "C=", "Rs=", "Rp=", "N=", "K="};
    const char* const labels[] = {"R25（kΩ）", "B（K）", "C（μF）", "Rs（kΩ）",
                                  "Rp（kΩ）",  "N",      "K"};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(fieldCaption(i), QString::fromUtf8(captions[i]));
        EXPECT_EQ(fieldLabel(i), QString::fromUtf8(labels[i]));
    }
    // The accessible name is the label, a colon and a description, checked for field 0 alone.
    EXPECT_EQ(fieldAccessibleName(0), QStringLiteral("R25（kΩ）: 25 ℃ でのサーミスタの抵抗値"));
}

} // namespace
