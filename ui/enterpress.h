#pragma once

#include <QObject>

class QAbstractButton;

// Enter and the keypad's Enter press the button while it has the focus, as they do on
// Windows, where most users of the tool work; outside a dialog Qt's push button takes
// only Space. Nothing else changes: the button is still no default button and has no
// shortcut, so Enter in a field does nothing.
class EnterPress final : public QObject {
public:
    // Watches the button's keys, as the button's child.
    explicit EnterPress(QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton& m_button;
};
