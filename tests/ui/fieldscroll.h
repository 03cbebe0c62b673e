#pragma once

#include <QLineEdit>
#include <QTest>

// How far, in pixels, pressing End scrolls a field's text: 0 or the cursor's own
// pixel when the text fits its box. The field needs the focus of a shown window.
inline int endScrollPx(QLineEdit* edit)
{
    const auto textLeft = [edit] {
        const QImage image = edit->grab().toImage();
        const int base = edit->palette().color(QPalette::Base).lightness();
        for (int x = 2; x < image.width() - 2; ++x)
            for (int y = 3; y < image.height() - 3; ++y)
                if (std::abs(image.pixelColor(x, y).lightness() - base) > 100)
                    return x;
        return -1;
    };
    edit->setFocus();
    edit->setCursorPosition(0);
    const int atStart = textLeft();
    QTest::keyClick(edit, Qt::Key_End);
    return atStart - textLeft();
}
