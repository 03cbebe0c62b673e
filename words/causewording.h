#pragma once

#include "circuitfailure.h"
#include "fieldset.h"

#include <optional>
#include <string>
#include <string_view>

// How the texts tell one cause: the sentence of the message under the chart, the few
// words of the summary and the tooltip, and what the summary says of the value, side
// by side. In both, "%1" stands for the fields the failure names ("C・K"), "%2" for
// their defaults as an example ("（例：0.01）", "（例：C = 0.01、K = 1.3）"), "%3" for the
// frequency step's formula, "%4" for how far the fields are off ("R25 の値が大きすぎて",
// "N の値が大きすぎ、K の値が小さすぎて") and "%5" for the same in brief
// ("R25 が大きすぎる").
struct CauseWording {
    FailureCause cause;
    // The row holds for a failure naming exactly these fields; empty: any fields.
    // The rows with fields come before their cause's row for any fields.
    std::optional<FieldSet> fields;
    // What the cause does, and what to do about it: the message says both, in turn.
    std::string_view message;
    std::string_view remedy;
    std::string_view brief;
    // A value computed as 0 or negative is there, but no log axis holds it; an
    // infinite one or one out of range is not computed at all; one from a negative
    // resistor is computed and not drawn.
    std::string_view notShown;
};

// "R25", "C・K", "R25・Rs・Rp": the fields in index order.
std::string fieldList(FieldSet fields);

// The first row that holds for the failure.
const CauseWording& causeWording(const Failure& failure);

// "C が 0 のため、発振周波数が無限大になります。C には正の値を入力してください（例：0.01）。"
std::string causeMessage(const Failure& failure);
// Its two halves: "C が 0 のため、発振周波数が無限大になります。" and
// "C には正の値を入力してください（例：0.01）。"
std::string causeAlone(const Failure& failure);
std::string remedyOf(const Failure& failure);
// The remedy for some of the failure's fields, where the others have one already:
// "B を見直してください（例：3610）" of "R25・B を見直してください（例：R25 = 47、B = 3610）".
std::string remedyOf(const Failure& failure, FieldSet fields);
// The same in a few words, for the chart's summary: "C が負", "N が 0".
std::string failureInBrief(const Failure& failure);
