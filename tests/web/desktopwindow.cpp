// The desktop window drawn by the same build, for the page's tests to compare with:
//   desktopwindow PICTURE.png [TEXT0 … TEXT6 [X …]]
// makes Form1 offscreen; given the seven texts, types them and presses 計算. It writes
// Picture1's inside to PICTURE.png, the whole window as the screen shows it, in device
// pixels, to PICTURE.png.window.png, and prints as JSON what the window shows in words:
// the message it showed (as its box lays it out, "" for none) and its kind, the chart's
// tooltip for the pointer X pixels right of the plot area's left edge, halfway down, for
// each X, every control's geometry in pixels, the captions, the fields' names and
// tooltips, the chart's name and summary, and the outcome a screen reader is told of the
// 計算, in the words the window's form takes for it ("" where a field cannot be read).
#include "chartoutcome.h"
#include "form1.h"
#include "keeptogether.h"
#include "picturebox.h"
#include "utf8text.h"

#include <QApplication>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>

#include <cstdio>

int main(int argc, char* argv[])
{
    constexpr int fieldCount = 7;
    if (argc != 2 && argc < 2 + fieldCount) {
        std::fputs("usage: desktopwindow PICTURE.png [TEXT0 … TEXT6 [X …]]\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString outcome;
    Form1 form;
    QString message, messageKind;
    form.setMessageSink([&](const QString& text, MessageKind kind) {
        message = fromUtf8(keptTogether(text.toStdString()));
        messageKind = kind == MessageKind::Information ? "information" : "warning";
    });
    form.Load();
    form.show();
    if (argc > 2) {
        for (int i = 0; i < fieldCount; ++i)
            form.Text1(i)->setText(QString::fromUtf8(argv[2 + i]));
        form.Command1()->click();
        FieldTexts texts;
        for (int i = 0; i < fieldCount; ++i)
            texts[static_cast<std::size_t>(i)] = argv[2 + i];
        if (const ParameterReading reading = readParameters(texts); reading.parameters)
            outcome = fromUtf8(
                chartOutcome(reportCurves(*reading.values, computeCurves(*reading.parameters))));
    }
    PictureBox* picture = form.Picture1();
    if (!picture->surface().shownImage().save(QString::fromLocal8Bit(argv[1]), "PNG") ||
        !form.grab().save(QString::fromLocal8Bit(argv[1]) + ".window.png", "PNG"))
        return 1;

    QJsonArray toolTips;
    const QPoint inner = picture->contentsRect().topLeft();
    for (int a = 2 + fieldCount; a < argc; ++a) {
        const QPoint at = inner + QPoint(QString::fromLatin1(argv[a]).toInt(), 120);
        QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
        QApplication::sendEvent(picture, &help);
        // The text as the tooltip shows it, with the joins that let its lines break
        // only between items; Qt's line breaks as the page's.
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        toolTips.append(shown.toRawText().replace(QChar::LineSeparator, u'\n'));
        QToolTip::hideText();
    }
    QJsonArray controls;
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->objectName().isEmpty())
            continue;
        const QRect r = control->geometry();
        controls.append(QJsonObject{{"name", control->objectName()},
                                    {"rect", QJsonArray{r.x(), r.y(), r.width(), r.height()}}});
    }
    QJsonArray captions;
    for (const QLabel* label : form.findChildren<QLabel*>())
        captions.append(QJsonObject{{"name", label->objectName()}, {"text", label->text()}});
    QJsonArray fieldNames, fieldToolTips;
    for (int i = 0; i < fieldCount; ++i) {
        fieldNames.append(form.Text1(i)->accessibleName());
        fieldToolTips.append(form.Text1(i)->toolTip());
    }
    const QJsonObject words{{"message", message},
                            {"messageKind", messageKind},
                            {"toolTips", toolTips},
                            {"controls", controls},
                            {"captions", captions},
                            {"fieldNames", fieldNames},
                            {"fieldToolTips", fieldToolTips},
                            {"chartName", picture->accessibleName()},
                            {"summary", picture->accessibleDescription()},
                            {"outcome", outcome},
                            {"buttonText", form.Command1()->text()}};
    const QByteArray json = QJsonDocument(words).toJson();
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
