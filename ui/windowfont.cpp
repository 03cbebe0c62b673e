/*
 * Chooses the window's font by measuring. The style's frame width gives the room inside each
 * control, textsToFit pairs every text with that room, and largestFitting tries sizes downwards
 * until all of them fit. windowFont runs these steps; inWindowFamily lends only the resulting
 * families to another font.
 */
#include "windowfont.h"

#include "textroom.h"
#include "utf8text.h"

#include <QFontMetricsF>
#include <QStyle>

#include <vector>

namespace {

// A line edit keeps this much room of its own inside its frame on each side.
constexpr int lineEditMarginPx = 2;

bool fit(const QFont& font, const std::vector<TextFit>& texts)
{
    const QFontMetricsF metrics(font);
    return std::all_of(texts.begin(), texts.end(), [&](const TextFit& t) {
        return metrics.horizontalAdvance(t.text) <= t.widthPx;
    });
}

} // namespace

std::vector<TextFit> textsToFit(const QStyle& style)
{
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QMargins margins = fieldTextMargins();
    // The text margins, -1 and -3, cancel the line edit's own 2 + 2, so both entries come to twice
    // the frame width.
    const ControlChromePx chrome{
        double(2 * frame + 2 * lineEditMarginPx + margins.left() + margins.right()),
        double(2 * frame)};
    std::vector<TextFit> fits;
    for (const TextRoom& room : ::textsToFit(chrome))
        fits.push_back({fromUtf8(room.text), qreal(room.widthPx)});
    return fits;
}

const QStringList& japaneseUiFamilies()
{
    // The order is the preference: Qt takes the first family it finds installed.
    static const QStringList families{
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Source Han Sans JP"),
        QStringLiteral("IPAPGothic"),
        QStringLiteral("IPAexGothic"),
        QStringLiteral("VL PGothic"),
        QStringLiteral("TakaoPGothic"),
        QStringLiteral("Yu Gothic UI"),
        QStringLiteral("Meiryo UI"),
        QStringLiteral("Meiryo"),
        QStringLiteral("Hiragino Sans"),
        QStringLiteral("Hiragino Kaku Gothic ProN"),
    };
    return families;
}

QFont largestFitting(QFont font, const std::vector<TextFit>& texts)
{
    for (int px = 10; px >= 8; --px) {
        // Set before measuring, so when no size fits the loop ends with the font at 8.
        font.setPixelSize(px);
        if (fit(font, texts))
            break;
    }
    return font;
}

QFont windowFont(const QStyle& style)
{
    QFont font;
    font.setFamilies(japaneseUiFamilies());
    return largestFitting(font, textsToFit(style));
}

QFont inWindowFamily(QFont own, const QFont& window)
{
    own.setFamilies(window.families());
    return own;
}
