/*
 * Stands in for the window in tests: nothing is drawn, and the form's calls become lines of text
 * in one list. Both surfaces write into that same list through a reference to the toolkit, so
 * drawing, reading fields and showing messages keep their order among each other. What a step
 * leaves out, such as a message's text or the chart's summary, is kept in the public members,
 * which tests read, set and clear directly.
 */
#pragma once

#include "drawingsurface.h"
#include "formtoolkit.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A toolkit that writes down what the form asks of it, a step a line ("Text1(0) = 47",
// "Picture1.Cls", "present Picture1"), a run of the same step as one line: a curve's
// hundred segments are one "Picture1.Line".
class RecordingToolkit final : public FormToolkit {
public:
    struct Message {
        std::string text;
        std::optional<std::size_t> selectedAfter;
    };

    // Mutable because reading a field is const and the surfaces hold the toolkit as const, yet
    // both add steps.
    mutable std::vector<std::string> steps;
    std::array<std::string, 7> fields;
    // Not merged as steps are: two messages in a row are one "message" step but two entries here.
    std::vector<Message> messages;
    std::string summary;
    std::string toolTip;
    std::vector<std::string> announcements;
    double ratio = 1;

    std::string fieldText(std::size_t field) const override
    {
        record("read Text1(" + std::to_string(field) + ")");
        return fields.at(field);
    }
    void setFieldText(std::size_t field, std::string_view text) override
    {
        record("Text1(" + std::to_string(field) + ") = " + std::string(text));
        fields.at(field) = text;
    }
    // The kind of message is not kept, so tests cannot tell one kind from another.
    void showMessage(std::string_view text, MessageKind,
                     std::optional<std::size_t> selectedAfter) override
    {
        record("message");
        messages.push_back({std::string(text), selectedAfter});
    }
    // Keeps only the latest texts; the step shows that they were set, not what they say.
    void describeChart(std::string_view chartSummary, std::string_view chartToolTip) override
    {
        record("describe");
        summary = chartSummary;
        toolTip = chartToolTip;
    }
    void announce(std::string_view outcome) override
    {
        record("announce");
        announcements.emplace_back(outcome);
    }
    DrawingSurface& formSurface() override { return m_form; }
    DrawingSurface& pictureSurface() override { return m_picture; }
    void presentPicture() override { record("present Picture1"); }
    void present() override { record("present"); }
    double surfaceRatio() const override { return ratio; }
    void remakeSurfaces(double newRatio) override
    {
        // to_string gives six decimals and the first four characters are kept: 1.5 becomes
        // "1.500000", then "1.50". Digits are cut, not rounded.
        record("remake at " + std::to_string(newRatio).substr(0, 4));
        ratio = newRatio;
    }

private:
    class Surface final : public DrawingSurface {
    public:
        Surface(const RecordingToolkit& toolkit, std::string name)
            : m_toolkit(toolkit)
            , m_name(std::move(name))
        {
        }
        void setAutoRedraw(bool on) override
        {
            step(on ? ".AutoRedraw = on" : ".AutoRedraw = off");
        }
        void Cls() override { step(".Cls"); }
        using DrawingSurface::Line;
        // The using declaration above keeps the base's other Line overloads visible, which this
        // override would hide. Coordinates and colour are not recorded; with them, a curve's
        // segments would differ and not merge.
        void Line(Twips, Twips, Twips x2, Twips y2, Rgb) override
        {
            step(".Line");
            // The position moves to the segment's end, so that a line continued from the current
            // position starts there.
            setCurrentPosition(x2, y2);
        }
        void PSet(Twips x, Twips y, Rgb) override
        {
            step(".PSet");
            setCurrentPosition(x, y);
        }
        void Print(std::string_view, PrintEnd) override { step(".Print"); }

    private:
        void step(const char* what) const { m_toolkit.record(m_name + what); }
        const RecordingToolkit& m_toolkit;
        std::string m_name;
    };

    // Compares with the last step only: Line, Line, PSet, Line is written as Line, PSet, Line.
    // After a clear the next step is written whatever came before.
    void record(std::string step) const
    {
        if (steps.empty() || steps.back() != step)
            steps.push_back(std::move(step));
    }

    Surface m_form{*this, "Form1"};
    Surface m_picture{*this, "Picture1"};
};
