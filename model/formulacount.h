#pragma once

// How often one calculation evaluated the formulas, for a caller that measures it: each
// quantity at one temperature counts once, in doubles for a curve and again each time
// the formulas run as traced numbers to tell why a value fails.
struct FormulaCount {
    int plain = 0;
    int traced = 0;
};
