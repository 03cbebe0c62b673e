#include "warningbox.h"

#include "windowfont.h"

#include <QMessageBox>

namespace {

// Kana, kanji and the full-width forms, the CJK brackets and marks among them; "℃",
// "Ω" and "μ" lie below and go with the numbers.
bool isJapanese(QChar c) { return c.unicode() >= 0x3000; }

constexpr QChar noBreakSpace(0x00A0);
constexpr QChar wordJoiner(0x2060);

} // namespace

QString keptTogether(const QString& message)
{
    QString kept;
    kept.reserve(message.size() + message.size() / 8);
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message[i];
        const bool hasNeighbours = i > 0 && i + 1 < message.size();
        if (c == u' ' && hasNeighbours && !isJapanese(message[i - 1]) &&
            !isJapanese(message[i + 1]) && message[i - 1] != u'\n' && message[i + 1] != u'\n') {
            kept += noBreakSpace;
            continue;
        }
        kept += c;
        if ((c == u'：' || c == u'〜') && i + 1 < message.size() && !isJapanese(message[i + 1]) &&
            message[i + 1] != u'\n')
            kept += wordJoiner;
    }
    return kept;
}

void showWarning(QWidget& window, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, window.windowTitle(), keptTogether(message),
                    QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.setFont(inWindowFamily(box.font(), window.font()));
    box.exec();
}
