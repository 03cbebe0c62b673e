// Times 計算 in the window on Qt's offscreen platform: from the click to the end of the
// picture's paint that puts the curves on the screen, and to the end of the click, the
// summary and any message worked out. Built against any commit's ui library (see
// CMakeLists.txt beside it), so that bench/click-measure can time two in turn.
// usage: clickbench CLICKS
#include "form1.h"
#include "picturebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The time of the end of the last paint of the watched widget.
class PaintClock final : public QObject {
public:
    PaintClock(QWidget& widget, const QElapsedTimer& clock)
        : m_clock(clock)
    {
        widget.installEventFilter(this);
    }
    qint64 lastPaintNs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // Painted here and now, then timed: the filter returns true for the event it
        // delivered itself.
        static_cast<QWidget*>(watched)->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        lastPaintNs = m_clock.nsecsElapsed();
        return true;
    }

private:
    const QElapsedTimer& m_clock;
};

double medianMicroseconds(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1000.0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 200;
    Form1 form;
    form.setMessageSink([](const QString&) {});
    form.Load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QElapsedTimer clock;
    clock.start();
    PaintClock painted(*form.Picture1(), clock);
    std::vector<qint64> toCurves;
    std::vector<qint64> toEnd;
    for (int i = 0; i < clicks + 20; ++i) {
        painted.lastPaintNs = -1;
        const qint64 start = clock.nsecsElapsed();
        form.Command1()->click();
        const qint64 end = clock.nsecsElapsed();
        if (painted.lastPaintNs < 0) {
            std::fprintf(stderr, "clickbench: the click painted no curves\n");
            return 1;
        }
        if (i >= 20) { // the first clicks warm the caches
            toCurves.push_back(painted.lastPaintNs - start);
            toEnd.push_back(end - start);
        }
        QCoreApplication::processEvents();
    }
    std::printf("%.1f %.1f\n", medianMicroseconds(toCurves), medianMicroseconds(toEnd));
}
