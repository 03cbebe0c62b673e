/*
 * Chooses the message's kind by testing every finding against one harmless case.
 */
#include "messagekind.h"

#include <algorithm>

MessageKind curveFindingsKind(const std::vector<CurveFinding>& findings)
{
    // all_of holds for an empty list, which gives Information.
    const bool noFault = std::all_of(findings.begin(), findings.end(), [](const CurveFinding& f) {
        return f.kind == FindingKind::WhollyBelow &&
               f.curves == std::vector{CurveQuantity::Resolution};
    });
    return noFault ? MessageKind::Information : MessageKind::Warning;
}
