#pragma once

#include "canvassurface.h"
#include "form1layout.h"
#include "formtoolkit.h"

// Form1 as the page shows it: the controls from the layout table as the document's
// elements, the two canvases, and the dialog; the form's toolkit in the browser.
class PageForm final : public FormToolkit {
public:
    PageForm();

    std::string fieldText(std::size_t field) const override;
    void setFieldText(std::size_t field, std::string_view text) override;
    void showMessage(std::string_view text, MessageKind kind,
                     std::optional<std::size_t> selectedAfter) override;
    void describeChart(std::string_view summary, std::string_view toolTip) override;
    void announce(std::string_view outcome) override;
    DrawingSurface& formSurface() override { return m_form; }
    DrawingSurface& pictureSurface() override { return m_picture; }
    void presentPicture() override { m_picture.present(); }
    void present() override;
    double surfaceRatio() const override { return m_form.devicePixelRatio(); }
    void remakeSurfaces(double ratio) override;

private:
    void createControls();
    void createControl(const ControlLayout& layout);

    CanvasSurface m_form;    // the window's own drawing: the axis labels
    CanvasSurface m_picture; // Picture1's inside: the grid and the curves
};
