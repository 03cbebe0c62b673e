#include "fieldmessages.h"

#include <gtest/gtest.h>

namespace {

// The isolates that set a typed text off from the message around it.
#define FSI "\u2068"
#define PDI "\u2069"

struct FieldCase {
    const char* name; // of the test case
    std::size_t field;
    const char* text;
    const char* message;
};

class UnreadableField : public testing::TestWithParam<FieldCase> {};

TEST_P(UnreadableField, NamesTheFieldTheCauseAndTheRemedy)
{
    FieldTexts texts = defaultFieldTexts();
    texts[GetParam().field] = GetParam().text;
    const ParameterReading reading = readParameters(texts);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(unreadableFieldMessage(*reading.error), std::string(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableField,
    testing::Values(
        FieldCase{"Empty", 2, "", "C（μF）が空欄です。数値を入力してください（例：0.01）。"},
        FieldCase{"Blank", 5, " ", "N が空欄です。数値を入力してください（例：2048）。"},
        FieldCase{"DecimalComma", 6, "1,5",
                  "K の「" FSI "1,5" PDI
                  "」は数値として読み取れません。小数点には「.」を使ってください"
                  "（例：1.5）。"},
        FieldCase{"DecimalCommaWithUnit", 3, "1,5",
                  "Rs（kΩ）の「" FSI "1,5" PDI
                  "」は数値として読み取れません。小数点には「.」を使ってください"
                  "（例：1.5）。"},
        FieldCase{"DecimalCommaBeforeTwoDigits", 2, "0,01",
                  "C（μF）の「" FSI "0,01" PDI
                  "」は数値として読み取れません。小数点には「.」を使ってください"
                  "（例：0.01）。"},
        FieldCase{"ThousandsSeparator", 4, "1,000",
                  "Rp（kΩ）の「" FSI "1,000" PDI
                  "」は数値として読み取れません。桁区切りの「,」は付けずに入力"
                  "してください（例：1000）。"},
        FieldCase{"TwoThousandsSeparators", 4, "1,000,000",
                  "Rp（kΩ）の「" FSI "1,000,000" PDI
                  "」は数値として読み取れません。桁区切りの「,」は付けずに"
                  "入力してください（例：1000000）。"},
        FieldCase{"ThousandsSeparatorInR25", 0, "47,000",
                  "R25（kΩ）の「" FSI "47,000" PDI
                  "」は数値として読み取れません。桁区切りの「,」は付けずに"
                  "入力してください（例：47000）。"},
        FieldCase{"AmbiguousComma", 4, "1,500",
                  "Rp（kΩ）の「" FSI "1,500" PDI
                  "」は数値として読み取れません。「,」が桁区切りなら付けずに"
                  "「1500」、小数点なら「.」を使って「1.5」と入力してください。"},
        // A schematic's 4.7 kΩ and 4.7 nF: the conversion, not the default ten times off
        FieldCase{"SchematicKiloohms", 0, "4k7",
                  "R25（kΩ）の「" FSI "4k7" PDI
                  "」は 4.7 kΩ の表記です。R25 には 4.7 と入力してください。"},
        FieldCase{"SchematicNanofarads", 2, "4n7",
                  "C（μF）の「" FSI "4n7" PDI
                  "」は 4.7 nF の表記です。C には 0.0047 と入力してください。"},
        FieldCase{"FieldsOwnPrefix", 0, "10k",
                  "R25（kΩ）の「" FSI "10k" PDI
                  "」は数値として読み取れません。単位（kΩ）は付けずに数値だけを"
                  "入力してください（例：10）。"},
        FieldCase{"FieldsOwnUnit", 2, "0.01μF",
                  "C（μF）の「" FSI "0.01μF" PDI
                  "」は数値として読み取れません。単位（μF）は付けずに数値だけを"
                  "入力してください（例：0.01）。"},
        FieldCase{"NanoInMicrofarads", 2, "100n",
                  "C（μF）の「" FSI "100n" PDI
                  "」は数値として読み取れません。C は μF 単位で入力します（" FSI "100n" PDI " "
                  "は 0.1）。"},
        // The blanks around a typed unit are quoted as typed, not inside the conversion.
        FieldCase{"NanoWithBlanksAround", 2, " 100n ",
                  "C（μF）の「" FSI " 100n " PDI
                  "」は数値として読み取れません。C は μF 単位で入力します（" FSI "100n" PDI " "
                  "は 0.1）。"},
        // An input method's ideographic spaces are blanks too.
        FieldCase{"NanoWithIdeographicSpacesAround", 2, "\u3000100n\u3000",
                  "C（μF）の「" FSI "\u3000100n\u3000" PDI
                  "」は数値として読み取れません。C は μF 単位で入力"
                  "します（" FSI "100n" PDI " は 0.1）。"},
        FieldCase{"MegaohmInKiloohms", 4, "1MΩ",
                  "Rp（kΩ）の「" FSI "1MΩ" PDI
                  "」は数値として読み取れません。Rp は kΩ 単位で入力します（" FSI "1MΩ" PDI " "
                  "は 1000）。"},
        FieldCase{"GigaohmInKiloohms", 4, "1GΩ",
                  "Rp（kΩ）の「" FSI "1GΩ" PDI
                  "」は数値として読み取れません。Rp は kΩ 単位で入力します（" FSI "1GΩ" PDI " "
                  "は 1000000）。"},
        FieldCase{"MegaohmSpelled", 4, "1Mohm",
                  "Rp（kΩ）の「" FSI "1Mohm" PDI
                  "」は数値として読み取れません。Rp は kΩ 単位で入力します"
                  "（" FSI "1Mohm" PDI " は 1000）。"},
        FieldCase{"OhmSpelledWithoutPrefix", 4, "1000000ohm",
                  "Rp（kΩ）の「" FSI "1000000ohm" PDI
                  "」は数値として読み取れません。Rp は kΩ 単位で入力します"
                  "（" FSI "1000000ohm" PDI " は 1000）。"},
        FieldCase{"PrefixInAPlainNumber", 5, "2k",
                  "N の「" FSI "2k" PDI
                  "」は数値として読み取れません。単位や接頭語は付けずに数値だけを入力し"
                  "てください（例：2000）。"},
        FieldCase{"LettersThatAreNoUnit", 6, "1.3x",
                  "K の「" FSI "1.3x" PDI
                  "」は数値として読み取れません。単位や接頭語は付けずに数値だけを入力"
                  "してください（例：1.3）。"},
        FieldCase{"CommaAndLetters", 6, "1,5x",
                  "K の「" FSI "1,5x" PDI
                  "」は数値として読み取れません。数値を入力してください（例：1.3）。"},
        // A symbol is no unit, and a full-width one is named as typed.
        FieldCase{"FullWidthTilde", 1, "47～",
                  "B（K）の「" FSI "47～" PDI "」は数値として読み取れません。「" FSI "～" PDI
                  "」は数値に使えない文字です。数値だけを入力してください（例：47）。"},
        FieldCase{"TooLarge", 0, "1e400",
                  "R25（kΩ）の「" FSI "1e400" PDI
                  "」は大きすぎて、倍精度で扱える範囲の外です。桁を見直して"
                  "ください（例：47）。"},
        FieldCase{"TooSmall", 0, "1e-400",
                  "R25（kΩ）の「" FSI "1e-400" PDI
                  "」は 0 に近すぎて、倍精度で扱える範囲の外です。桁を見直して"
                  "ください（例：47）。"},
        FieldCase{"Letters", 1, "abc",
                  "B（K）の「" FSI "abc" PDI
                  "」は数値として読み取れません。数値を入力してください（例：3610）。"},
        FieldCase{"ThirtyCharactersWhole", 5, "abcdefghijabcdefghijabcdefghij",
                  "N の「" FSI "abcdefghijabcdefghijabcdefghij" PDI
                  "」は数値として読み取れません。数値を入力"
                  "してください（例：2048）。"},
        FieldCase{"LongTextShortened", 5, "0123456789abcdefghij0123456789abcdefghij",
                  "N の「" FSI "0123456789abcdefghij0123456789…" PDI
                  "」は数値として読み取れません。数値を入力"
                  "してください（例：2048）。"},
        // Thirty characters of three UTF-8 bytes each, not thirty bytes.
        FieldCase{"LongKanaShortenedByCharacters", 5,
                  "あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこさ",
                  "N の「" FSI "あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこ…" PDI
                  "」は数値と"
                  "して読み取れません。数値を入力してください（例：2048）。"},
        // The cut falls after the thirtieth character as it is seen: an emoji of two
        // UTF-16 units, a letter with its combining accent, a family joined by ZWJ and
        // a flag of two regional indicators each count as one and stay whole.
        FieldCase{"CutAfterAWholeEmoji", 5, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F600x",
                  "N の「" FSI "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F600…" PDI
                  "」は数値として読み取れません。「" FSI "\U0001F600" PDI
                  "」は数値に使えない文字です。数値だけを入力してください（例：2048）。"},
        FieldCase{"CutAfterALetterWithItsAccent", 5, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaae\u0301x",
                  "N の「" FSI "aaaaaaaaaaaaaaaaaaaaaaaaaaaaae\u0301…" PDI
                  "」は数値として読み取れません。数値を"
                  "入力してください（例：2048）。"},
        // The kana's semi-voiced mark and the darkest of the skin tones, each the last
        // of its range of marks, stay with the character before them.
        FieldCase{"CutAfterAKanaWithItsSemiVoicedMark", 5, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaか\u309Ax",
                  "N の「" FSI "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaか\u309A…" PDI
                  "」は数値として読み取れません。数値を"
                  "入力してください（例：2048）。"},
        FieldCase{"CutAfterAnEmojiWithTheDarkestSkinTone", 5,
                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F44D\U0001F3FFx",
                  "N の「" FSI "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F44D\U0001F3FF…" PDI
                  "」は数値として読み取れません。「" FSI "\U0001F44D\U0001F3FF" PDI
                  "」は数値に使えない文字です。数値だけを入力してください（例：2048）。"},
        FieldCase{"CutAfterAJoinedFamily", 5,
                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F468\u200D\U0001F469\u200D\U0001F467x",
                  "N の「" FSI
                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F468\u200D\U0001F469\u200D\U0001F467"
                  "…" PDI "」は数値として読み取れません。「" FSI
                  "\U0001F468\u200D\U0001F469\u200D\U0001F467" PDI
                  "」は数値に使えない文字です。数値だけを入力してください（例：2048）。"},
        FieldCase{"CutBetweenTwoFlags", 5,
                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F1EF\U0001F1F5\U0001F1EF\U0001F1F5",
                  "N の「" FSI "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F1EF\U0001F1F5…" PDI
                  "」は数値として読み取れません。「" FSI "\U0001F1EF\U0001F1F5" PDI
                  "」は数値に使えない文字です。数値だけを入力してください（例：2048）。"},
        // An overlong "/" and a lone surrogate, each byte shown as U+FFFD.
        FieldCase{"InvalidBytesShowAsReplacementCharacters", 5,
                  "4\xC0\xAF"
                  "7\xED\xA0\x80",
                  "N の「" FSI "4\uFFFD\uFFFD7\uFFFD\uFFFD\uFFFD" PDI
                  "」は数値として読み取れません。数値を入力"
                  "してください（例：2048）。"},
        FieldCase{"PatternMarksStayAsTyped", 6, "%2%1",
                  "K の「" FSI "%2%1" PDI "」は数値として読み取れません。「" FSI "%" PDI
                  "」は数値に使えない文字です。数値だけを入力してください（例：1.3）。"},
        // An emoji is no unit: the number before it is the example.
        FieldCase{"Emoji", 0, "47\U0001F600",
                  "R25（kΩ）の「" FSI "47\U0001F600" PDI "」は数値として読み取れません。「" FSI
                  "\U0001F600" PDI
                  "」は数値に使えない文字です。数値だけを入力してください（例：47）。"},
        // A letter of a script written from right to left is set off as the quotation is.
        FieldCase{"HebrewLetter", 0, "47\u05D0",
                  "R25（kΩ）の「" FSI "47\u05D0" PDI "」は数値として読み取れません。「" FSI
                  "\u05D0" PDI
                  "」は数値に使えない文字です。数値だけを入力してください（例：47）。"},
        // Quoted, a control character shows as its picture, the blanks among them; named,
        // it goes by its code point. A quotation stays on one line.
        FieldCase{"ControlCharacterInside", 1,
                  "47\x01"
                  "abc",
                  "B（K）の「" FSI "47\u2401abc" PDI "」は数値として読み取れません。制御文字 "
                  "U+0001 は数値に使えない文字です。数値だけを入力してください（例：3610）。"},
        FieldCase{"TabAndLineBreakShownAsPictures", 6, "4\t7\n",
                  "K の「" FSI "4\u24097\u240A" PDI
                  "」は数値として読み取れません。数値を入力してください（例：1.3）。"},
        // An override reaches no further than the quotation: it is closed there.
        FieldCase{"RightToLeftOverride", 6, "1.3\u202Eabc",
                  "K の「" FSI "1.3\u202Eabc" PDI "」は数値として読み取れません。制御文字 "
                  "U+202E は数値に使えない文字です。数値だけを入力してください（例：1.3）。"},
        // A PDI typed first would close the quotation before the override: it is dropped.
        FieldCase{"IsolateClosedTooEarly", 6, "\u2069\u202Eabc",
                  "K の「" FSI "\u202Eabc" PDI "」は数値として読み取れません。制御文字 "
                  "U+2069 は数値に使えない文字です。数値だけを入力してください（例：1.3）。"},
        // An isolate opened in the text is closed before the quotation is.
        FieldCase{"IsolateLeftOpen", 6, "\u2067abc",
                  "K の「" FSI "\u2067abc" PDI PDI "」は数値として読み取れません。制御文字 "
                  "U+2067 は数値に使えない文字です。数値だけを入力してください（例：1.3）。"},
        // The cut shortens the text, never the override's closing; the override is one
        // of the thirty characters.
        FieldCase{"OverrideInALongText", 5, "\u202Eaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                  "N の「" FSI "\u202Eaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…" PDI
                  "」は数値として読み取れません。制御文字 U+202E は数値に使えない文字です。数値"
                  "だけを入力してください（例：2048）。"}),
    [](const testing::TestParamInfo<FieldCase>& param) { return std::string(param.param.name); });

// A NUL is part of the text, shown as its picture; a field of one is not empty.
TEST(UnreadableField, NamesANulAndShowsWhatFollowsIt)
{
    using namespace std::string_literals;
    FieldTexts texts = defaultFieldTexts();
    texts[1] = "47\0abc"s;
    EXPECT_EQ(unreadableFieldMessage(*readParameters(texts).error),
              "B（K）の「" FSI "47\u2400abc" PDI "」は数値として読み取れません。制御文字 U+0000 "
              "は数値に使えない文字です。数値だけを入力してください（例：3610）。");
    texts[1] = "\0"s;
    EXPECT_EQ(unreadableFieldMessage(*readParameters(texts).error),
              "B（K）の「" FSI "\u2400" PDI "」は数値として読み取れません。制御文字 U+0000 "
              "は数値に使えない文字です。数値だけを入力してください（例：3610）。");
}

// A field full to its 400 units: too long, its first 30 characters quoted.
TEST(UnreadableField, CallsAFullFieldTooLong)
{
    FieldTexts texts = defaultFieldTexts();
    texts[5] = std::string(400, '4');
    EXPECT_EQ(unreadableFieldMessage(*readParameters(texts).error),
              "N の「" FSI "444444444444444444444444444444…" PDI "」は長すぎます。欄に入るのは "
              "400 文字までで、それより長く貼り付けた分は切り捨てられます。数値だけを入力して"
              "ください（例：2048）。");
}

} // namespace
