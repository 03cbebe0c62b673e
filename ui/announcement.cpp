/*
 * Picks at compile time how a text reaches a screen reader: an accessibility event, or the
 * widget's description.
 */
#include "announcement.h"

#include <QString>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

void announcePolitely(QWidget& widget, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (text.isEmpty())
        return;
    QAccessibleAnnouncementEvent event(&widget, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Stays set until the next call replaces it.
    widget.setAccessibleDescription(text);
#endif
}
