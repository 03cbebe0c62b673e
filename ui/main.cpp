#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Form1 form;
    form.Load();
    form.show();
    return QApplication::exec();
}
