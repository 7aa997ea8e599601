/*
 * Turns a gradient request into the texts of one status line: the request is planned, the plan
 * gives the length text, and its own request gives the legibility note.
 */
#include "app/length_status_line.h"

#include "app/length_texts.h"
#include "app/readability_choices.h"
#include "platform/dialog_units.h"
#include "platform/status_line.h"

#include <QDialog>
#include <QLayout>
#include <utility>

namespace hueloom {
namespace {

// The status line's height in dialog units: one line of the dialog font with
// room around it.
constexpr int kStatusLineHeight = 12;

} // namespace

LengthStatusLine::LengthStatusLine(QDialog* window) : m_line(new StatusLine(window)) {
    m_line->setFixedHeight(DialogUnitsToPixelsY(kStatusLineHeight));
    // The window needs its layout by now; the layout makes the line the window's child, which
    // deletes it.
    window->layout()->addWidget(m_line);
}

void LengthStatusLine::Update(GradientRequest request, Rgb background,
                              const ReadabilityChoices* readability) {
    const LengthPlan plan = m_lengths.Plan(std::move(request));
    m_line->SetText(LengthTexts::StatusText(plan));
    // With null the note is left as it was.
    if (readability != nullptr) {
        // The plan's request is checked, as the parameter has been moved from.
        const Legibility legibility =
            m_legibility.Check(plan.request, background, readability->Threshold());
        m_line->SetNote(readability->StatusNote(legibility, background),
                        ReadabilityChoices::StatusNoteDescription());
    }
    m_line->SetDescription(LengthTexts::StatusDescription());
}

} // namespace hueloom
