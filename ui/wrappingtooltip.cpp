/*
 * Converts plain text to rich text for a tooltip.
 */
#include "wrappingtooltip.h"

#include "itembreaks.h"
#include "utf8text.h"

QString wrappingToolTip(const QString& text)
{
    // Escaping comes first, or the tags added below would be escaped too.
    QString rich = fromUtf8(brokenOnlyBetweenItems(text.toStdString())).toHtmlEscaped();
    rich.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<qt>") + rich + QStringLiteral("</qt>");
}
