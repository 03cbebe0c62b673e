#include "startup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets the two variables for one case and puts them back afterwards.
class SessionBusEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    }
    QTemporaryDir runtime;
    QByteArray savedAddress, savedRuntime;
};

TEST_F(SessionBusEnvironment, WithoutAnyBusLibdbusIsToldThereIsNone)
{
    keepFromSpawningASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

TEST_F(SessionBusEnvironment, ABusOfTheDesktopIsLeftAsItIs)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    keepFromSpawningASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");

    // The systemd user bus in the runtime directory, which libdbus finds by itself.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QFile socket(QDir(runtime.path()).filePath("bus"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    keepFromSpawningASessionBus();
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
}

// The entry as data/ holds it and the install copies it, to share/applications.
TEST(DesktopEntry, TheApplicationGoesByTheInstalledEntrysName)
{
    const QFileInfoList entries =
        QDir(QStringLiteral(THERMISTOR_DATA_DIR)).entryInfoList({QStringLiteral("*.desktop")});
    ASSERT_EQ(entries.size(), 1);
    const QString saved = QGuiApplication::desktopFileName();
    identifyToTheDesktop();
    EXPECT_EQ(QGuiApplication::desktopFileName(), entries.front().completeBaseName());
    QGuiApplication::setDesktopFileName(saved);
}

} // namespace
