/*
 * Filters the button's key events and turns a plain Enter into a click.
 */
#include "enterpress.h"

#include <QAbstractButton>
#include <QKeyEvent>

EnterPress::EnterPress(QAbstractButton& button)
    : QObject(&button)
    , m_button(button)
{
    button.installEventFilter(this);
}

bool EnterPress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_button || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Enter with Shift, Ctrl or
    // Alt is left alone.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A held key presses once, as a held Space does.
    if (!key->isAutoRepeat())
        m_button.click();
    return true;
}
