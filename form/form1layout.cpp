/*
 * Resolves a control's caption from its layout row, the field table or the axis's quantity.
 */
#include "form1layout.h"

#include "captions.h"
#include "parameterfields.h"
#include "quantitytext.h"

std::string controlCaption(const ControlLayout& c)
{
    switch (c.captionText) {
    case CaptionText::FieldName:
        return fieldCaption(c.field);
    case CaptionText::FieldUnit:
        return std::string(parameterFields.at(c.field).unit);
    case CaptionText::AxisUnit:
        return axisCaption(c.axis);
    // The row holds the text itself, like 計算 on the button.
    case CaptionText::Own:
        break;
    }
    return std::string(c.caption);
}
