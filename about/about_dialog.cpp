#include "about/about_dialog.h"

namespace hueloom {

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Hueloom"));
}

} // namespace hueloom
