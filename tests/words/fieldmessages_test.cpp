#include "fieldmessages.h"

#include <gtest/gtest.h>

namespace {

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
                  "K の「1,5」は数値として読み取れません。小数点には「.」を使ってください"
                  "（例：1.5）。"},
        FieldCase{"DecimalCommaWithUnit", 3, "1,5",
                  "Rs（kΩ）の「1,5」は数値として読み取れません。小数点には「.」を使ってください"
                  "（例：1.5）。"},
        FieldCase{"DecimalCommaBeforeTwoDigits", 2, "0,01",
                  "C（μF）の「0,01」は数値として読み取れません。小数点には「.」を使ってください"
                  "（例：0.01）。"},
        FieldCase{"ThousandsSeparator", 4, "1,000",
                  "Rp（kΩ）の「1,000」は数値として読み取れません。桁区切りの「,」は付けずに入力"
                  "してください（例：1000）。"},
        FieldCase{"TwoThousandsSeparators", 4, "1,000,000",
                  "Rp（kΩ）の「1,000,000」は数値として読み取れません。桁区切りの「,」は付けずに"
                  "入力してください（例：1000000）。"},
        FieldCase{"ThousandsSeparatorInR25", 0, "47,000",
                  "R25（kΩ）の「47,000」は数値として読み取れません。桁区切りの「,」は付けずに"
                  "入力してください（例：47000）。"},
        FieldCase{"AmbiguousComma", 4, "1,500",
                  "Rp（kΩ）の「1,500」は数値として読み取れません。「,」が桁区切りなら付けずに"
                  "「1500」、小数点なら「.」を使って「1.5」と入力してください。"},
        // A schematic's 4.7 kΩ and 4.7 nF: the conversion, not the default ten times off
        FieldCase{"SchematicKiloohms", 0, "4k7",
                  "R25（kΩ）の「4k7」は 4.7 kΩ の表記です。R25 には 4.7 と入力してください。"},
        FieldCase{"SchematicNanofarads", 2, "4n7",
                  "C（μF）の「4n7」は 4.7 nF の表記です。C には 0.0047 と入力してください。"},
        FieldCase{"FieldsOwnPrefix", 0, "10k",
                  "R25（kΩ）の「10k」は数値として読み取れません。単位（kΩ）は付けずに数値だけを"
                  "入力してください（例：10）。"},
        FieldCase{"FieldsOwnUnit", 2, "0.01μF",
                  "C（μF）の「0.01μF」は数値として読み取れません。単位（μF）は付けずに数値だけを"
                  "入力してください（例：0.01）。"},
        FieldCase{"NanoInMicrofarads", 2, "100n",
                  "C（μF）の「100n」は数値として読み取れません。C は μF 単位で入力します（100n "
                  "は 0.1）。"},
        // The blanks around a typed unit are quoted as typed, not inside the conversion.
        FieldCase{"NanoWithBlanksAround", 2, " 100n ",
                  "C（μF）の「 100n 」は数値として読み取れません。C は μF 単位で入力します（100n "
                  "は 0.1）。"},
        // An input method's ideographic spaces are blanks too.
        FieldCase{"NanoWithIdeographicSpacesAround", 2, "\u3000100n\u3000",
                  "C（μF）の「\u3000100n\u3000」は数値として読み取れません。C は μF 単位で入力"
                  "します（100n は 0.1）。"},
        FieldCase{"MegaohmInKiloohms", 4, "1MΩ",
                  "Rp（kΩ）の「1MΩ」は数値として読み取れません。Rp は kΩ 単位で入力します（1MΩ "
                  "は 1000）。"},
        FieldCase{"GigaohmInKiloohms", 4, "1GΩ",
                  "Rp（kΩ）の「1GΩ」は数値として読み取れません。Rp は kΩ 単位で入力します（1GΩ "
                  "は 1000000）。"},
        FieldCase{"MegaohmSpelled", 4, "1Mohm",
                  "Rp（kΩ）の「1Mohm」は数値として読み取れません。Rp は kΩ 単位で入力します"
                  "（1Mohm は 1000）。"},
        FieldCase{"OhmSpelledWithoutPrefix", 4, "1000000ohm",
                  "Rp（kΩ）の「1000000ohm」は数値として読み取れません。Rp は kΩ 単位で入力します"
                  "（1000000ohm は 1000）。"},
        FieldCase{"PrefixInAPlainNumber", 5, "2k",
                  "N の「2k」は数値として読み取れません。単位や接頭語は付けずに数値だけを入力し"
                  "てください（例：2000）。"},
        FieldCase{"LettersThatAreNoUnit", 6, "1.3x",
                  "K の「1.3x」は数値として読み取れません。単位や接頭語は付けずに数値だけを入力"
                  "してください（例：1.3）。"},
        FieldCase{"CommaAndLetters", 6, "1,5x",
                  "K の「1,5x」は数値として読み取れません。数値を入力してください（例：1.3）。"},
        FieldCase{
            "FullWidthTilde", 1, "47～",
            "B（K）の「47～」は数値として読み取れません。数値を入力してください（例：3610）。"},
        FieldCase{"TooLarge", 0, "1e400",
                  "R25（kΩ）の「1e400」は大きすぎて、倍精度で扱える範囲の外です。桁を見直して"
                  "ください（例：47）。"},
        FieldCase{"TooSmall", 0, "1e-400",
                  "R25（kΩ）の「1e-400」は 0 に近すぎて、倍精度で扱える範囲の外です。桁を見直して"
                  "ください（例：47）。"},
        FieldCase{
            "Letters", 1, "abc",
            "B（K）の「abc」は数値として読み取れません。数値を入力してください（例：3610）。"},
        FieldCase{"ThirtyCharactersWhole", 5, "abcdefghijabcdefghijabcdefghij",
                  "N の「abcdefghijabcdefghijabcdefghij」は数値として読み取れません。数値を入力"
                  "してください（例：2048）。"},
        FieldCase{"LongTextShortened", 5, "0123456789abcdefghij0123456789abcdefghij",
                  "N の「0123456789abcdefghij0123456789…」は数値として読み取れません。数値を入力"
                  "してください（例：2048）。"},
        // Thirty characters of three UTF-8 bytes each, not thirty bytes.
        FieldCase{"LongKanaShortenedByCharacters", 5,
                  "あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこさ",
                  "N の「あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこ…」は数値と"
                  "して読み取れません。数値を入力してください（例：2048）。"},
        // The cut falls after the thirtieth character as it is seen: an emoji of two
        // UTF-16 units, a letter with its combining accent, a family joined by ZWJ and
        // a flag of two regional indicators each count as one and stay whole.
        FieldCase{"CutAfterAWholeEmoji", 5, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F600x",
                  "N の「aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F600…」は数値として読み取れません。数値"
                  "を入力してください（例：2048）。"},
        FieldCase{"CutAfterALetterWithItsAccent", 5, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaae\u0301x",
                  "N の「aaaaaaaaaaaaaaaaaaaaaaaaaaaaae\u0301…」は数値として読み取れません。数値を"
                  "入力してください（例：2048）。"},
        // The kana's semi-voiced mark and the darkest of the skin tones, each the last
        // of its range of marks, stay with the character before them.
        FieldCase{"CutAfterAKanaWithItsSemiVoicedMark", 5, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaか\u309Ax",
                  "N の「aaaaaaaaaaaaaaaaaaaaaaaaaaaaaか\u309A…」は数値として読み取れません。数値を"
                  "入力してください（例：2048）。"},
        FieldCase{"CutAfterAnEmojiWithTheDarkestSkinTone", 5,
                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F44D\U0001F3FFx",
                  "N の「aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F44D\U0001F3FF…」は数値として読み取れ"
                  "ません。数値を入力してください（例：2048）。"},
        FieldCase{"CutAfterAJoinedFamily", 5,
                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F468\u200D\U0001F469\u200D\U0001F467x",
                  "N の「aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F468\u200D\U0001F469\u200D\U0001F467"
                  "…」は数値として読み取れません。数値を入力してください（例：2048）。"},
        FieldCase{"CutBetweenTwoFlags", 5,
                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F1EF\U0001F1F5\U0001F1EF\U0001F1F5",
                  "N の「aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\U0001F1EF\U0001F1F5…」は数値として読み取れ"
                  "ません。数値を入力してください（例：2048）。"},
        // An overlong "/" and a lone surrogate, each byte shown as U+FFFD.
        FieldCase{"InvalidBytesShowAsReplacementCharacters", 5,
                  "4\xC0\xAF"
                  "7\xED\xA0\x80",
                  "N の「4\uFFFD\uFFFD7\uFFFD\uFFFD\uFFFD」は数値として読み取れません。数値を入力"
                  "してください（例：2048）。"},
        FieldCase{"PatternMarksStayAsTyped", 6, "%2%1",
                  "K の「%2%1」は数値として読み取れません。数値を入力してください（例：1.3）。"}),
    [](const testing::TestParamInfo<FieldCase>& param) { return std::string(param.param.name); });

} // namespace
