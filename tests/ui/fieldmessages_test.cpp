/*
 * Puts one unreadable text at a time among the default field texts, has readParameters read the
 * set, and compares the whole message built from the error it returns.
 */
#include "fieldmessages.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    // Index into FieldTexts, in the order R25, B, C, Rs, Rp, N, K.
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
    // Ends the case if the text was read as a number, since the next line dereferences the error.
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(unreadableFieldMessage(*reading.error), QString::fromUtf8(GetParam().message));
}

// The last text has 40 characters, of which the message quotes 30 and an ellipsis. A unit is
// answered in the field's own: 1MΩ gets the example 1000, in kΩ.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableField,
    testing::Values(
        FieldCase{2, "", "C（μF）が空欄です。数値を入力してください（例: 0.01）。"},
        FieldCase{5, " ", "N が空欄です。数値を入力してください（例: 2048）。"},
        FieldCase{6, "1,5",
                  "K の「1,5」は数値として読み取れません。小数点には「.」を使ってください（例: "
                  "1.5）。"},
        FieldCase{3, "1,5",
                  "Rs（kΩ）の「1,5」は数値として読み取れません。小数点には「.」を使ってください"
                  "（例: 1.5）。"},
        FieldCase{0, "10k",
                  "R25 の「10k」は数値として読み取れません。単位（kΩ）は付けずに数値だけを入力し"
                  "てください（例: 10）。"},
        FieldCase{4, "1MΩ",
                  "Rp の「1MΩ」は数値として読み取れません。単位（kΩ）は付けずに数値だけを入力し"
                  "てください（例: 1000）。"},
        FieldCase{5, "2k",
                  "N の「2k」は数値として読み取れません。単位や接頭語は付けずに数値だけを入力し"
                  "てください（例: 2000）。"},
        FieldCase{
            1, "abc",
            "B（K）の「abc」は数値として読み取れません。数値を入力してください（例: 3610）。"},
        FieldCase{5, "0123456789abcdefghij0123456789abcdefghij",
                  "N の「0123456789abcdefghij0123456789…」は数値として読み取れません。数値を入力"
                  "してください（例: 2048）。"}));

} // namespace
