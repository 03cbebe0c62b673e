#include "loadedwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

// Two offscreen screens, A at scale 2 and B at scale 1 (screens.json and
// QT_SCREEN_SCALE_FACTORS, set for this executable).
QScreen* screenNamed(const char* name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    return nullptr;
}

// The fixed layout below the fields, whose focus frame follows the active window:
// the axis captions, the labels and the chart, 314 × 292 logical pixels from y = 40.
// On X11 and offscreen alike Qt keeps a moved window's size in device pixels, so
// the window may grow or shrink around it.
QImage layoutArea(Form1& form)
{
    const QImage image = form.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.copy(0, qRound(40 * ratio), qRound(314 * ratio), qRound(292 * ratio));
}

// The window shown on a screen, with B set and 計算 pressed as asked.
struct Calculated : LoadedWindow {
    explicit Calculated(QScreen* screen, const char* b = "3610", bool press = true)
    {
        // A window opens on the screen under its position.
        form.move(screen->geometry().topLeft() + form.pos());
        form.show();
        form.Text1(1)->setText(QString::fromLatin1(b));
        if (press)
            calculate();
    }
    void moveTo(QScreen* screen)
    {
        form.windowHandle()->setScreen(screen);
        QApplication::processEvents();
    }
};

QImage freshStartOn(QScreen* screen, const char* b = "3610", bool press = true)
{
    Calculated fresh(screen, b, press);
    return layoutArea(fresh.form);
}

TEST(ScreenChange, RedrawsTheWindowAsAFreshStartAtTheNewRatio)
{
    QScreen* const a = screenNamed("A");
    QScreen* const b = screenNamed("B");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->devicePixelRatio(), 2.0);
    ASSERT_EQ(b->devicePixelRatio(), 1.0);

    Calculated moved(a);
    ASSERT_EQ(moved.form.devicePixelRatioF(), 2.0);
    const QImage atStart = layoutArea(moved.form);
    moved.form.windowHandle()->setScreen(b);
    QApplication::processEvents();
    ASSERT_EQ(moved.form.devicePixelRatioF(), 1.0);
    const QImage onB = layoutArea(moved.form);
    EXPECT_EQ(onB, freshStartOn(b)) << "2 → 1";
    EXPECT_EQ(onB.size(), QSize(314, 292));

    moved.form.windowHandle()->setScreen(a);
    QApplication::processEvents();
    const QImage backOnA = layoutArea(moved.form);
    EXPECT_EQ(backOnA, freshStartOn(a)) << "1 → 2";
    EXPECT_EQ(backOnA, atStart);
}

TEST(ScreenChange, AfterAFailedCalculateDrawsNoOldCurves)
{
    Calculated moved(screenNamed("A"));
    moved.form.Text1(1)->setText(QStringLiteral("x"));
    moved.calculate();
    ASSERT_EQ(moved.messages.size(), 1u);
    moved.moveTo(screenNamed("B"));
    EXPECT_EQ(layoutArea(moved.form), freshStartOn(screenNamed("B"), "3610", false));
}

TEST(ScreenChange, TheNextCalculateStillReplacesTheCurves)
{
    Calculated moved(screenNamed("A"));
    moved.moveTo(screenNamed("B"));
    moved.form.Text1(1)->setText(QStringLiteral("4500"));
    moved.calculate();
    EXPECT_EQ(layoutArea(moved.form), freshStartOn(screenNamed("B"), "4500"));
}

} // namespace
