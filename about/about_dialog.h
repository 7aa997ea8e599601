#pragma once

#include <QDialog>

namespace hueloom {

// The About box: the program's name and version, the date of the version and
// two links.
class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget* parent);
};

} // namespace hueloom
