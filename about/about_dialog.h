#pragma once

#include "about/link_label.h"

#include <QDialog>

namespace hueloom {

struct DialogTemplate;
class Services;

// The About box: the program's icon, name and version, the copyright line,
// the date of the version and two links, the author's name (a new mail to
// the author) above the home page. Every opening builds a fresh box.
class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    // The links open their targets through `services`.
    CAboutDialog(const DialogTemplate& dialogTemplate, QWidget* parent, Services& services);

    CLinkLabel m_homePageLink;
    CLinkLabel m_authorLink;

private:
    void OnInitDialog();
};

} // namespace hueloom
