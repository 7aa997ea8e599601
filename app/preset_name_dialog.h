#pragma once

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace hueloom {

// Asks for a preset's name: "Save as Preset..." and Rename. OK stays off
// while `problem` finds a fault in the name, and the fault is shown under it;
// `note` may say what OK will do with a name that is good.
class PresetNameDialog : public QDialog {
    Q_OBJECT

public:
    using Check = std::function<QString(const QString& name)>;

    PresetNameDialog(const QString& title, const QString& name, Check problem, Check note,
                     QWidget* parent);

    QString Name() const;

private:
    void OnEdited();

    Check m_problem;
    Check m_note;
    QLineEdit* m_name = nullptr;
    QLabel* m_hint = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace hueloom
