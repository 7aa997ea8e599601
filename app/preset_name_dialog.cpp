/*
 * Builds the small form that takes a preset's name and checks it again at each edit. The
 * constructor lays out the field, the hint and the buttons, then runs the check once by hand;
 * after that each change of the text runs it. The caller supplies both checks, so the dialog
 * itself knows nothing of the list of presets.
 */
#include "app/preset_name_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace hueloom {

PresetNameDialog::PresetNameDialog(const QString& title, const QString& name, Check problem,
                                   Check note, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_problem(std::move(problem)), m_note(std::move(note)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = new QLineEdit(name, this);
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 40);
    //: Beside the field of a preset's name.
    form->addRow(tr("&Name:"), m_name);
    layout->addLayout(form);
    m_hint = new QLabel(this);
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this, &PresetNameDialog::OnEdited);
    // Called by hand because the first text was set before the signal was connected. It uses the
    // hint and the buttons, so it must come after both are made.
    OnEdited();
    m_name->selectAll();
    m_name->setFocus();
}

// Trimmed only here: both checks are given the text as typed, outer blanks included.
QString PresetNameDialog::Name() const {
    return m_name->text().trimmed();
}

// The hint is also the field's description, so that a screen reader tells it.
void PresetNameDialog::OnEdited() {
    const QString problem = m_problem(m_name->text());
    const QString hint = problem.isEmpty() ? m_note(m_name->text()) : problem;
    m_hint->setText(hint);
    m_name->setAccessibleDescription(hint);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

} // namespace hueloom
