/*
 * Checks that message texts wrap only at acceptable places and that the box shown carries the
 * right title, text, font families and icon. The wrapping test lays a keptTogether text out at
 * many widths and inspects the line starts. The box test queues a timer that reads and closes the
 * modal box while showMessageBox is still running.
 */
#include "warningbox.h"

#include "form1.h"
#include "keeptogether.h"
#include "utf8text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QTextLayout>
#include <QTimer>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

// Lays the text out at every width from one character up to the whole and returns the
// offsets at which some width starts a new line.
std::vector<qsizetype> lineStarts(const QString& text, const QFont& font)
{
    // Offsets repeat when several widths break at the same place.
    std::vector<qsizetype> starts;
    const qreal whole = QFontMetricsF(font).horizontalAdvance(text);
    for (qreal width = 8; width < whole; width += 2) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        // Each line needs its width before the next is created, because the width decides where
        // the next one starts.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // The first line starts at 0 and is no break. Leaving it out also lets the caller read
            // the character before each start.
            if (line.textStart() > 0)
                starts.push_back(line.textStart());
        }
        layout.endLayout();
    }
    return starts;
}

TEST(KeptTogether, NoWidthBreaksAnExampleAFormulaOrAUnit)
{
    Form1 form;
    const QString text = fromUtf8(keptTogether("例：3610、44100 / 2 / N、0.001〜1 ℃、15.0 kHz"));
    for (const qsizetype start : lineStarts(text, form.font())) {
        const QChar before = text[start - 1];
        const QChar first = text[start];
        // The comma 、 is the only place to break, on either side of it; a piece such as 44100 / 2
        // / N must stay whole even when wider than the line.
        EXPECT_TRUE(before == u'、' || first == u'、')
            << "a line starts at " << start << ": " << text.mid(start).toStdString();
    }
}

struct BoxCase {
    MessageKind kind;
    QMessageBox::Icon icon;
};

class MessageBox : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBox, ShowsTheMessageUnderTheWindowsTitleInItsFamilyWithItsKindsIcon)
{
    Form1 form;
    QString title, text;
    QStringList families;
    // Matches neither row, so the test fails if the timer never reads the box.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Queued before the call below, which blocks in the box's own event loop; that loop runs this.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        families = box->font().families();
        icon = box->icon();
        // Ends the modal loop, so the values are copied out first.
        box->accept();
    });
    showMessageBox(form, QStringLiteral("（例：3610）"), GetParam().kind);
    EXPECT_EQ(title, form.windowTitle());
    // The box holds the text with its joins, so the expectation goes through keptTogether as well.
    EXPECT_EQ(text, fromUtf8(keptTogether("（例：3610）")));
    EXPECT_EQ(families, form.font().families());
    EXPECT_EQ(icon, GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBox,
                         testing::Values(BoxCase{MessageKind::Warning, QMessageBox::Warning},
                                         BoxCase{MessageKind::Information,
                                                 QMessageBox::Information}));

} // namespace
