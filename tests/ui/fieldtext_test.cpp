// What the window makes of what a field can hold: texts that no number is, a NUL and
// a paste far longer than a number, through the real line edits; and the keys that
// press 計算.
#include "form1.h"

#include "loadedwindow.h"
#include "utf8text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The isolates that set a typed text off from the message around it.
#define FSI "\u2068"
#define PDI "\u2069"

struct TypedCase {
    const char* name; // of the test case
    int field;
    std::string_view text;
    const char* message; // as the window's message box gets it, before keptTogether
};

class TypedText : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, GetsItsWholeMessage)
{
    LoadedWindow window;
    window.form.Text1(GetParam().field)->setText(fromUtf8(GetParam().text));
    window.calculate();
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].toStdString(), GetParam().message);
    EXPECT_EQ(window.kinds[0], MessageKind::Warning);
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Table, TypedText,
    testing::Values(
        TypedCase{"Emoji", 0, "47\U0001F600",
                  "R25（kΩ）の「" FSI "47\U0001F600" PDI "」は数値として読み取れません。「" FSI
                  "\U0001F600" PDI "」は数値に使えない文字です。数値だけを入力してください"
                  "（例：47）。"},
        // The line edit keeps a NUL and what follows it.
        TypedCase{"NulInside", 1, "47\0abc"sv,
                  "B（K）の「" FSI "47\u2400abc" PDI "」は数値として読み取れません。制御文字 "
                  "U+0000 は数値に使えない文字です。数値だけを入力してください（例：3610）。"},
        TypedCase{"OnlyANul", 5, "\0"sv,
                  "N の「" FSI "\u2400" PDI "」は数値として読み取れません。制御文字 U+0000 は数値"
                  "に使えない文字です。数値だけを入力してください（例：2048）。"},
        TypedCase{"RightToLeftOverride", 6, "1.3\u202Eabc",
                  "K の「" FSI "1.3\u202Eabc" PDI "」は数値として読み取れません。制御文字 "
                  "U+202E は数値に使えない文字です。数値だけを入力してください（例：1.3）。"}),
    [](const testing::TestParamInfo<TypedCase>& param) { return std::string(param.param.name); });

// A megabyte pasted into a field: the field keeps 400 UTF-16 units, and 計算 says that
// the text is too long, quoting its first 30 characters.
TEST(FieldLength, ALongPasteIsCutAndCalledTooLong)
{
    LoadedWindow window;
    QLineEdit* n = window.form.Text1(5);
    n->clear();
    QGuiApplication::clipboard()->setText(QString(1 << 20, u'4'));
    n->paste();
    EXPECT_EQ(n->text(), QString(400, u'4'));
    window.calculate();
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].toStdString(),
              "N の「" FSI "444444444444444444444444444444…" PDI "」は長すぎます。欄に入るのは "
              "400 文字までで、それより長く貼り付けた分は切り捨てられます。数値だけを入力して"
              "ください（例：2048）。");
}

// The long-vowel mark that kana mode types for "-" reads as a minus: 1eー2 is 0.01,
// C's default, so 計算 draws the default curves without a word.
TEST(KanaMinus, ReadsAsAMinusInAnExponent)
{
    LoadedWindow window;
    window.calculate();
    const QImage defaults = window.picture();
    window.form.Text1(2)->setText(QStringLiteral("1e\u30FC2"));
    window.calculate();
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(window.picture(), defaults);
}

// N = 1000000 puts the resolution wholly under its axis, finer than it shows: a message
// that reports no fault, with the information icon.
TEST(FindingsKind, ResolutionFinerThanTheAxisIsInformation)
{
    LoadedWindow window;
    window.form.Text1(5)->setText(QStringLiteral("1000000"));
    window.calculate();
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_TRUE(window.messages[0].startsWith(QStringLiteral("グラフに描けない曲線があります。")));
    EXPECT_EQ(window.kinds[0], MessageKind::Information);
    window.form.Text1(2)->setText(QStringLiteral("10"));
    window.calculate();
    ASSERT_EQ(window.kinds.size(), 2u);
    EXPECT_EQ(window.kinds[1], MessageKind::Warning) << "a frequency under its axis is a fault";
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterOnCommand1 : public testing::TestWithParam<KeyCase> {};

// An unreadable field makes each press of 計算 show one message.
TEST_P(EnterOnCommand1, PressesItOnceWhenItHasTheFocus)
{
    LoadedWindow window;
    window.form.Text1(0)->setText(QStringLiteral("abc"));
    QPushButton* command1 = window.form.Command1();
    QTest::keyClick(command1, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(window.messages.size(), 1u);
    // Held down, the key repeats: the button is pressed once all the same.
    QTest::keyEvent(QTest::Press, command1, GetParam().key, GetParam().modifiers);
    QKeyEvent repeated(QEvent::KeyPress, GetParam().key, GetParam().modifiers, QString(), true);
    QApplication::sendEvent(command1, &repeated);
    QTest::keyEvent(QTest::Release, command1, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(window.messages.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnCommand1,
                         testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier},
                                         KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                                         KeyCase{"Space", Qt::Key_Space, Qt::NoModifier}),
                         [](const testing::TestParamInfo<KeyCase>& param) {
                             return std::string(param.param.name);
                         });

// Enter in a field presses nothing: 計算 is no default button and has no shortcut.
TEST(EnterInAField, DoesNothing)
{
    LoadedWindow window;
    window.form.show();
    window.form.Text1(0)->setText(QStringLiteral("abc"));
    window.form.Text1(0)->setFocus();
    QTest::keyClick(window.form.Text1(0), Qt::Key_Return);
    QTest::keyClick(window.form.Text1(0), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_FALSE(window.form.Command1()->isDefault());
    EXPECT_FALSE(window.form.Command1()->autoDefault());
    EXPECT_TRUE(window.form.Command1()->shortcut().isEmpty());
}

// Ctrl with Enter is another key: it presses nothing.
TEST(EnterOnCommand1WithControl, IsNoPress)
{
    LoadedWindow window;
    window.form.Text1(0)->setText(QStringLiteral("abc"));
    QTest::keyClick(window.form.Command1(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(window.messages.empty());
}

} // namespace
