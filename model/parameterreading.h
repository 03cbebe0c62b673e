#pragma once

#include "circuitparameters.h"
#include "parameterfields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Why a field's text is not a number, as far as the text shows it.
enum class TextProblem : std::uint8_t {
    Empty,              // nothing but blanks
    DecimalComma,       // "1,5", "0,01": a comma where the point belongs
    ThousandsSeparator, // "1,000", "47,000", "1,000,000": commas grouping digits in threes
    AmbiguousComma,     // "1,500": one comma before three digits, 1500 or 1.5
    UnitAfterNumber,    // "10k", "47 kΩ", "100n", "1.3x": letters typed behind the number
    TooLarge,           // "1e400": a number beyond the largest double
    TooSmall,           // "1e-400": a number other than 0 that a double holds only as 0
    // "4k7", "2M2", "4R7", "4n7": a schematic's notation, the prefix (or R for ohms) in
    // place of the decimal point, in a resistance or the capacitance
    SchematicNotation,
    // "47😀", "47%", "47\0abc": a character no number holds and no unit is written
    // with, an emoji, a symbol, a control character
    StrayCharacter,
    // fieldTextMaxLength or more: a longer paste the field has cut, or as long as one
    TooLong,
    NotANumber, // anything else
};

// How the letters behind a number (UnitAfterNumber) relate to the field's unit.
enum class TypedUnit : std::uint8_t {
    FieldUnit, // the field's own unit or prefix ("47kΩ", "47k" in R25, "0.01μF" in C,
               // "3610K" in B): the number is already in the field's unit
    OtherUnit, // another prefix or unit of the same quantity ("100n" or "10nF" in C,
               // "1MΩ" in Rp, "2k" in N): the example is the amount in the field's unit
    NotAUnit,  // letters the field does not understand ("1.3x" in K): the number as typed
};

// The first field, in index order, whose text is not a number.
struct FieldError {
    std::size_t index = 0;
    std::string text; // as the user typed it
    TextProblem problem = TextProblem::NotANumber;
    // A text the field does read, in its own unit: the typed text mended where the
    // problem shows how ("1,5" gives "1.5", "1,000" "1000", "10MΩ" in a kΩ field
    // "10000"), else the field's default. It always reads as a number.
    std::string example;
    // AmbiguousComma: the decimal-comma reading ("1.5" for "1,500"), the example being
    // the thousands reading ("1500"). SchematicNotation: the amount the notation stands
    // for, with its unit ("4.7 kΩ" for "4k7"). Empty otherwise.
    std::string alternative;
    // UnitAfterNumber: the letters behind the number, full-width forms folded and
    // blanks around them dropped ("n", "kΩ", "x"), and what they are to the field;
    // SchematicNotation: the letter in place of the point ("k", "R").
    std::string unit;
    TypedUnit typedUnit = TypedUnit::NotAUnit;
    // StrayCharacter: the typed text from the first such character on, so that the
    // message can quote the character as it is seen, a flag or a joined emoji whole.
    std::string character;
};

// Either the parameters, with the numbers they were made from, or the field that
// stopped the reading, never both.
struct ParameterReading {
    std::optional<CircuitParameters> parameters;
    std::optional<FieldValues> values;
    std::optional<FieldError> error;
};

using FieldTexts = std::array<std::string, parameterFieldCount>;

// What a field takes, in UTF-16 code units as both toolkits count a field's length
// (QLineEdit::maxLength, an input's maxlength). Every double fits written out without
// an exponent, 17 significant digits and 323 zeros after the point at most; a text of
// this length is taken to be a longer paste that the field has cut, and is no number.
inline constexpr std::size_t fieldTextMaxLength = 400;

// The texts the fields start with.
FieldTexts defaultFieldTexts();

// A decimal number as a user types it, in UTF-8: optional sign, digits with an
// optional "." fraction, optional exponent, blanks and line breaks around it ignored;
// full-width forms and the minus sign U+2212 read like their ASCII twins, and so does
// the long-vowel mark U+30FC before a digit, which the minus key types in kana mode.
// Independent of the process locale. Anything else is not a number, and so is a
// magnitude a double cannot hold: one beyond the largest double, or one other than 0 that
// rounds to 0. A subnormal is a number. A text of fieldTextMaxLength is none.
std::optional<double> readNumber(std::string_view text);

// Field texts in the window's units (kΩ, K, μF, kΩ, kΩ, N, K) to SI parameters, each
// scaled by its field's power of ten; N gives the frequency step halfSampleRate / N.
ParameterReading readParameters(const FieldTexts& texts);

// The numbers the default texts read as.
FieldValues defaultFieldValues();
