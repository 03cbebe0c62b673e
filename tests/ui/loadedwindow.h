#pragma once

#include "form1.h"

#include "../defaultwindow.h"

#include <QImage>
#include <QPushButton>
#include <QString>

#include <vector>

// The window as the tool starts it, Load run, its messages and their kinds kept instead
// of shown.
struct LoadedWindow {
    Form1 form;
    std::vector<QString> messages;
    std::vector<MessageKind> kinds;

    LoadedWindow()
    {
        form.setMessageSink([this](const QString& m, MessageKind kind) {
            messages.push_back(m);
            kinds.push_back(kind);
        });
        form.Load();
    }
    void calculate() { form.Command1()->click(); }
    // The plot area, at scale 1.
    QImage picture()
    {
        return form.grab().toImage().copy(plotLeftPx, plotTopPx, plotSizePx, plotSizePx);
    }
};
