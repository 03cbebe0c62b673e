#include "loadedwindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

QJsonArray adviceCases()
{
    QFile file(QStringLiteral(THERMISTOR_ADVICE_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("cases").toArray();
}

int count(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

class Advice : public testing::Test, protected LoadedWindow {
protected:
    void type(const QJsonArray& texts)
    {
        for (int i = 0; i < 7; ++i)
            form.Text1(i)->setText(texts.at(i).toString());
    }
};

// The message box says, word for word, what the table of hand-written messages says
// for the fields at fault. Typed as its examples say, the fields then give a chart with
// no message and all three curves in the plot area.
TEST_F(Advice, TheWindowSaysWhatToChangeAndFollowedOnceTheChartIsWhole)
{
    const QJsonArray cases = adviceCases();
    ASSERT_FALSE(cases.isEmpty()) << THERMISTOR_ADVICE_FILE;
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        const std::string name = c.value("name").toString().toStdString();
        messages.clear();
        type(c.value("texts").toArray());
        calculate();
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].toStdString(), c.value("message").toString().toStdString()) << name;
        if (c.value("followed").isNull())
            continue;
        messages.clear();
        type(c.value("followed").toArray());
        calculate();
        EXPECT_TRUE(messages.empty()) << name << ": a message after the advice";
        const QImage p = picture();
        for (const QColor colour : {QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 0, 255)})
            EXPECT_GT(count(p, colour), 0) << name << ": " << colour.name().toStdString();
    }
}

} // namespace
