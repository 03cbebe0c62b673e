#include "loadedwindow.h"

#include <QPushButton>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

// Run with QT_SCALE_FACTOR=2: every logical pixel is 2 × 2 device pixels.
TEST(ScaledWindow, KeepsLinesOneDevicePixelWide)
{
    LoadedWindow window;
    window.calculate();
    const QImage image = window.form.grab().toImage();
    ASSERT_EQ(image.size(), QSize(628, 664));

    // The plot area starts at device pixel (92, 120); the 10× line of the frequency
    // axis is at 2400 twips, device row 120 + 320.
    const QColor black(0, 0, 0);
    EXPECT_EQ(image.pixelColor(92 + 10, 440), black);
    EXPECT_NE(image.pixelColor(92 + 10, 439), black);
    EXPECT_NE(image.pixelColor(92 + 10, 441), black);
    // 25 °C at 900 twips: device column 92 + 120, alone.
    EXPECT_EQ(image.pixelColor(212, 120 + 200), black);
    EXPECT_NE(image.pixelColor(211, 120 + 200), black);
    EXPECT_NE(image.pixelColor(213, 120 + 200), black);

    // The resistance curve at 0 °C: 1015.95 twips is device row 135.46, so row 135;
    // a crisp line has no half-tone pixels beside it.
    const QColor lightGreen(0, 255, 0);
    EXPECT_EQ(image.pixelColor(92, 120 + 135), lightGreen);
    for (int y = 120; y < 120 + 480; ++y) {
        const QColor c = image.pixelColor(92 + 300, y);
        const bool pure = c == lightGreen || c.green() == c.red() || c == QColor(255, 0, 0) ||
                          c == QColor(255, 0, 255);
        EXPECT_TRUE(pure) << "row " << y << ": " << c.name().toStdString();
    }
}

} // namespace
