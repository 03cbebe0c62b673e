#pragma once

#include "form1.h"

#include "../defaultwindow.h"

#include <QImage>
#include <QPushButton>
#include <QString>

#include <vector>

// The window as the tool starts it, Load run, its messages kept instead of shown.
struct LoadedWindow {
    Form1 form;
    std::vector<QString> messages;

    LoadedWindow()
    {
        form.setMessageSink([this](const QString& m) { messages.push_back(m); });
        form.Load();
    }
    void calculate() { form.Command1()->click(); }
    // The plot area, at scale 1.
    QImage picture()
    {
        return form.grab().toImage().copy(plotLeftPx, plotTopPx, plotSizePx, plotSizePx);
    }
};
