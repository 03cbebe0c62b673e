#include "startup.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
#ifdef UI_TEST_SCREENS_FILE
    // Screen A at scale 2, B at scale 1.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" UI_TEST_SCREENS_FILE);
    qputenv("QT_SCREEN_SCALE_FACTORS", "A=2;B=1");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#ifdef UI_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", UI_TEST_SCALE_FACTOR);
#endif
    testing::InitGoogleTest(&argc, argv);
    // As the tool starts, so that the font tests see the configuration read this way.
    std::jthread fontConfiguration = startLoadingFontConfiguration();
    QApplication app(argc, argv);
    fontConfiguration.join();
    return RUN_ALL_TESTS();
}
