// Arbitrary bytes, split at NUL into up to seven field texts, through the reading and,
// where it succeeds, the curves, their reports, the findings, the reading at a degree
// and every text the window makes of them. It aborts where a text is not UTF-8, where
// the tool's own words say "nan" or "inf", where a message names a field that is not
// one or not the one at fault, and where it calls a field unreadable that reads.
#include "captions.h"
#include "causewording.h"
#include "chartcalculation.h"
#include "chartsummary.h"
#include "circuitformulas.h"
#include "curve.h"
#include "curvefindings.h"
#include "curvemessages.h"
#include "curvereading.h"
#include "curvereport.h"
#include "decimaltext.h"
#include "fieldmessages.h"
#include "form1layout.h"
#include "keeptogether.h"
#include "numbertext.h"
#include "parameterreading.h"
#include "quantitytext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr bool checksBlame = THERMISTOR_FUZZ_BLAME;

[[noreturn]] void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// Strict UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing
// above U+10FFFF, no sequence cut short.
bool validUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (b & 0x3F);
        }
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

bool saysNanOrInf(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// A text of the tool's own, both as made and as a message box lays it out.
void checkOwnText(std::string_view text)
{
    if (!validUtf8(text))
        fail("not UTF-8", text);
    if (saysNanOrInf(text))
        fail("nan or inf in the tool's words", text);
    if (!validUtf8(keptTogether(text)))
        fail("not UTF-8 once kept together", text);
}

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The runs of ASCII letters and digits that start with a letter: "R25", "Rp", "B",
// "kHz"; "1.00e+303" has none.
std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size();) {
        if (!isAsciiAlnum(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isAsciiAlnum(text[end]))
            ++end;
        if (!(text[i] >= '0' && text[i] <= '9'))
            found.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return found;
}

std::optional<std::size_t> fieldNamed(std::string_view word)
{
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        if (parameterFields[i].name == word)
            return i;
    return std::nullopt;
}

// What a message may write in Latin letters besides the field names: the thermistor's
// R in a formula, the units of the values and the axes with their prefixes.
bool isUnitOrSymbol(std::string_view word)
{
    static constexpr std::string_view known[] = {"R",   "Hz",  "kHz", "MHz", "GHz", "THz", "nHz",
                                                 "pHz", "mHz", "k",   "M",   "G",   "T",   "m",
                                                 "n",   "p",   "nF",  "F",   "pF"};
    return std::find(std::begin(known), std::end(known), word) != std::end(known);
}

// The chart's own findings, before any advice is followed.
std::vector<CurveFinding> ownFindings(const FieldValues& typed)
{
    const CircuitParameters p = formulas::parametersFrom<CircuitParameters>(typed);
    return curveFindings(typed, reportCurves(typed, computeCurves(p)));
}

// The findings with one field set back to its default.
std::vector<CurveFinding> findingsWithDefault(const FieldValues& typed, std::size_t field)
{
    FieldValues reset = typed;
    reset[field] = fieldDefaults[field];
    return ownFindings(reset);
}

bool findingStays(const FieldValues& typed, std::size_t field, const CurveFinding& finding)
{
    const auto again = findingsWithDefault(typed, field);
    return std::find(again.begin(), again.end(), finding) != again.end();
}

// A field the diagnosis blames is at fault: it is off its default, and set back to
// it, the finding is gone or told otherwise. "R25 または B" names two fields as
// alternatives, so there one of the two is.
void checkBlame(const FieldValues& typed, const std::vector<CurveFinding>& findings)
{
    const FieldSet r25OrB{field::R25, field::B};
    for (const CurveFinding& finding : findings) {
        // The fields a unit slip names put the curves it explains back on their axes at
        // their defaults, all together; none of them holds its default already.
        if (finding.kind == FindingKind::FieldOff) {
            FieldValues reset = typed;
            for (const std::size_t field : finding.fields) {
                if (typed[field] == fieldDefaults[field])
                    fail("a unit slip names a field at its default", fieldName(field));
                reset[field] = fieldDefaults[field];
            }
            for (const CurveFinding& again : ownFindings(reset))
                if ((again.kind == FindingKind::WhollyAbove ||
                     again.kind == FindingKind::WhollyBelow) &&
                    std::find(finding.curves.begin(), finding.curves.end(), again.curves.front()) !=
                        finding.curves.end())
                    fail("a unit slip's fields leave a curve outside at their defaults",
                         fieldName(finding.fields.front()));
            continue;
        }
        if (finding.kind != FindingKind::Missing || !finding.failure)
            continue;
        const Failure& failure = *finding.failure;
        if ((failure.smallFields & failure.fields) != failure.smallFields)
            fail("calls small a field it does not name", causeMessage(failure));
        for (const std::size_t field : failure.fields)
            if (typed[field] == fieldDefaults[field])
                fail("blames a field at its default", causeMessage(failure));
        if (failure.cause == FailureCause::ResistanceOverflow && failure.fields == r25OrB) {
            if (findingStays(typed, field::R25, finding) && findingStays(typed, field::B, finding))
                fail("blames two fields, neither at fault", causeMessage(failure));
            continue;
        }
        for (const std::size_t field : failure.fields)
            if (findingStays(typed, field, finding))
                fail("blames a field whose default changes nothing",
                     causeMessage(failure) + " / " + fieldName(field));
    }
}

std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Followed at once, the advice leaves a chart without a message: every field the
// message gives an example for set to it, which is its default. Each such field is
// off its default, and its example stands in the message once: "（例：47）",
// "（例：C = 0.01、K = 1.3）" or "（47000 Ω なら 47）".
void checkAdvice(const FieldValues& typed, const ChartCalculation& chart, std::string_view message)
{
    FieldValues followed = typed;
    for (const std::size_t field : chart.advised) {
        if (typed[field] == fieldDefaults[field])
            fail("advice for a field at its default", fieldName(field));
        const std::string example(parameterFields[field].defaultText);
        const std::size_t given = occurrences(message, "（例：" + example + "）") +
                                  occurrences(message, fieldName(field) + " = " + example) +
                                  occurrences(message, "なら " + example + "）");
        if (given != 1)
            fail("a field's example not given once", message);
        followed[field] = fieldDefaults[field];
    }
    if (chart.adviceComplete && !calculateChart(followed).findings.empty())
        fail("the advice followed leaves a message", message);
    if (!chart.adviceComplete && chart.findings.empty())
        fail("advice incomplete without a finding", message);
}

// Every word of a curve message is a field, a unit or the thermistor's R; the fields a
// cause names are the fields of its failure, or those its row names for no fields.
void checkCurveWords(const std::vector<CurveFinding>& findings, std::string_view message)
{
    for (const std::string& word : words(message))
        if (!fieldNamed(word) && !isUnitOrSymbol(word) && word != "Reff")
            fail("a word that is no field", message);
    if (message.find("読み取れません") != std::string_view::npos)
        fail("the curves call a field unreadable", message);
    for (const CurveFinding& finding : findings) {
        if (!finding.failure || finding.failure->fields.empty())
            continue;
        const std::string cause = causeMessage(*finding.failure);
        for (const std::string& word : words(cause))
            if (const auto field = fieldNamed(word);
                field && !finding.failure->fields.contains(*field))
                fail("a cause names a field not at fault", cause);
    }
}

// The field message names the field that stopped the reading, and that field alone;
// every field before it reads, it does not, and its example does.
void checkFieldMessage(const FieldTexts& texts, const FieldError& error)
{
    const std::string message = unreadableFieldMessage(error);
    if (!validUtf8(message))
        fail("field message not UTF-8", message);
    if (!message.starts_with(fieldName(error.index)))
        fail("the field message starts with another field", message);
    for (std::size_t j = 0; j < error.index; ++j)
        if (!readNumber(texts[j]))
            fail("an earlier field does not read", texts[j]);
    if (readNumber(texts[error.index]))
        fail("the field said to be unreadable reads", texts[error.index]);
    if (!readNumber(error.example))
        fail("the example does not read", error.example);
    const std::string_view unit = parameterFields[error.index].unit;
    for (const std::string& word : words(message)) {
        const auto field = fieldNamed(word);
        if (field && *field != error.index && word != unit &&
            texts[error.index].find(word) == std::string::npos)
            fail("the field message names another field", message);
    }
}

void checkNumbers(double value)
{
    for (const CurveQuantity q :
         {CurveQuantity::Resistance, CurveQuantity::Frequency, CurveQuantity::Resolution}) {
        const std::string text = valueText(q, value);
        if (!validUtf8(text))
            fail("value not UTF-8", text);
        if (std::isfinite(value) && saysNanOrInf(text))
            fail("a finite value written as nan or inf", text);
        if (std::isfinite(value) && std::isfinite(value / quantityText(q).valuesPerAxisUnit))
            checkOwnText(edgeText(q, value));
    }
    if (std::isfinite(value)) {
        checkOwnText(siValue(value, "Ω"));
        checkOwnText(plainValue(value, "℃"));
        const std::string shortest = shortestText(value);
        if (parseDecimal(shortest) != value && value != 0)
            fail("the shortest text does not read back", shortest);
    }
    for (const char format : {'g', 'f'})
        (void)numberText(value, format, 3);
}

void checkCurves(const FieldValues& typed, int degree)
{
    const ChartCalculation chart = calculateChart(typed);
    const auto& curves = chart.curves;
    for (const Curve& curve : curves)
        for (const ChartPoint& point : curve.points)
            // a finite positive double is at most ~330 decades from any base
            if (point.placement == Placement::Placed && !(std::abs(point.y) < 1e6f))
                std::abort();
    const auto& findings = chart.findings;
    const std::string message = curveFindingsMessage(findings);
    checkOwnText(message);
    if (message.empty() != findings.empty())
        fail("findings without a message, or the reverse", message);
    checkCurveWords(findings, message);
    for (const CurveFinding& finding : findings)
        if (finding.failure) {
            checkOwnText(causeMessage(*finding.failure));
            checkOwnText(failureInBrief(*finding.failure));
        }
    checkAdvice(typed, chart, message);
    if (checksBlame)
        checkBlame(typed, ownFindings(typed));
    const std::string summary = chartSummary(curves, chart.reports);
    checkOwnText(summary);
    checkCurveWords({}, summary);
    // Both ends, one past each, and a degree between that the input picks.
    for (const int celsius : {curveFirstCelsius - 1, curveFirstCelsius, degree, curveLastCelsius,
                              curveLastCelsius + 1}) {
        const std::string reading = readingText(readingAt(curves, celsius));
        checkOwnText(reading);
        checkOwnText(chartToolTip(summary, reading));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const ControlLayout& control : form1Controls)
        checkOwnText(controlCaption(control));
    for (std::size_t i = 0; i < parameterFieldCount; ++i) {
        checkOwnText(fieldAccessibleName(i));
        checkOwnText(fieldToolTip(i));
    }
    checkOwnText(noCurvesSummary());
    checkOwnText(chartAccessibleName());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FieldTexts texts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < parameterFieldCount && start <= bytes.size(); ++i) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        texts[i] = std::string(bytes.substr(start, end - start));
        start = end + 1;
    }
    const ParameterReading reading = readParameters(texts);
    if (reading.parameters.has_value() == reading.error.has_value())
        std::abort();
    if (reading.error && reading.error->text != texts[reading.error->index])
        std::abort();
    if (reading.error)
        checkFieldMessage(texts, *reading.error);
    if (reading.parameters) {
        const CircuitParameters& p = *reading.parameters;
        for (const double v : {p.R25, p.B, p.C, p.Rs, p.Rp, p.frequencyStep, p.K})
            checkNumbers(v);
        checkCurves(*reading.values, static_cast<int>(size % curvePointCount));
    }
    return 0;
}
