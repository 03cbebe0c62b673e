// The least a Qt Widgets window of this size costs to start here: the tool's title and
// size, the grey that bench/measure waits for, and nothing else. With --caption it also
// shows one caption in the tool's Japanese font, which costs fontconfig, Qt's font
// database and the CJK face. bench/measure times both beside the tool, as its floor.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <cstring>

namespace {

class FloorWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x80, 0x80, 0x80));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool caption = argc > 1 && std::strcmp(argv[1], "--caption") == 0;
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    FloorWindow window;
    window.setWindowTitle(QStringLiteral("サーミスタの温度特性と発振周波数"));
    window.resize(314, 332);
    if (caption) {
        auto* label = new QLabel(QStringLiteral("R25= kΩ 計算 (℃) 0123456789"), &window);
        QFont font;
        font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic")});
        font.setPixelSize(10);
        label->setFont(font);
        label->move(5, 5);
    }
    window.show();
    return QApplication::exec();
}
