#include "windowfont.h"

#include "captions.h"
#include "form1layout.h"
#include "parameterfields.h"
#include "utf8text.h"

#include <QFontMetricsF>
#include <QStyle>

#include <vector>

namespace {

// A line edit keeps this much room of its own inside its frame on each side.
constexpr int lineEditMarginPx = 2;

// The text a control must show whole, and the pixels it has for it.
struct Fit {
    QString text;
    qreal widthPx;
};

std::vector<Fit> fitsFor(const QStyle& style)
{
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QMargins margins = fieldTextMargins();
    std::vector<Fit> fits;
    for (const ControlLayout& c : form1Controls) {
        const int width = pixels(c.widthTwips);
        switch (c.kind) {
        case ControlKind::TextBox:
            fits.push_back(
                {fromUtf8(parameterFields.at(static_cast<std::size_t>(c.index)).defaultText),
                 qreal(width - 2 * frame - 2 * lineEditMarginPx - margins.left() -
                       margins.right())});
            break;
        case ControlKind::FieldCaption:
            if (c.captionText == CaptionText::FieldName) {
                // A name caption reaches under its field; only the part left of it shows.
                fits.push_back({controlCaption(c), qreal(pixels(fieldBoxLayout(c.field).leftTwips) -
                                                         pixels(c.leftTwips))});
                break;
            }
            [[fallthrough]];
        case ControlKind::AxisCaption:
            fits.push_back({controlCaption(c), qreal(width)});
            break;
        case ControlKind::Button:
            fits.push_back({controlCaption(c), qreal(width - 2 * frame)});
            break;
        case ControlKind::Picture:
            break;
        }
    }
    return fits;
}

bool fits(const QFont& font, const std::vector<Fit>& fits)
{
    const QFontMetricsF metrics(font);
    return std::all_of(fits.begin(), fits.end(), [&](const Fit& f) {
        return metrics.horizontalAdvance(f.text) <= f.widthPx;
    });
}

} // namespace

const QStringList& japaneseUiFamilies()
{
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

QFont windowFont(const QStyle& style)
{
    QFont font;
    font.setFamilies(japaneseUiFamilies());
    const std::vector<Fit> wanted = fitsFor(style);
    // Below 8 pixels text stops being legible; a font that cannot fit there keeps 8.
    for (int px = 10; px >= 8; --px) {
        font.setPixelSize(px);
        if (fits(font, wanted))
            break;
    }
    return font;
}

QFont inWindowFamily(QFont own, const QFont& window)
{
    own.setFamilies(window.families());
    return own;
}
