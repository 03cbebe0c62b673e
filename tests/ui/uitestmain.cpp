#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef UI_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", UI_TEST_SCALE_FACTOR);
#endif
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
