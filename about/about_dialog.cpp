#include "about/about_dialog.h"

#include "about/about_settings.h"
#include "platform/dialog_template.h"
#include "res/templates.h"

#include "hueloom_version.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace hueloom {
namespace {

constexpr COLORREF kLinkColor = 0xFF0000; // RGB(0, 0, 255)

// Right and bottom excluded.
constexpr QRect FromEdges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

// Pixels of the client area, not dialog units: they do not follow the dialog
// font. The author's name sits directly on top of the home page.
constexpr QRect kAuthorRect = FromEdges(11, 97, 270, 114);
constexpr QRect kHomePageRect = FromEdges(11, 114, 270, 130);

// Cursor 111: a hand pointing up, its hot spot at the fingertip.
QCursor HandCursor() {
    return QCursor(QPixmap(QStringLiteral(":/icons/hand_cursor.png")), 6, 0);
}

void ShowLink(CLinkLabel& link, const char* text, const QRect& rect, QWidget* box) {
    link.Create(QString::fromUtf8(text), rect, box);
    link.SetLabelColor(kLinkColor).SetHoverCursor(HandCursor()).MakeClickable();
}

} // namespace

CAboutDialog::CAboutDialog(const DialogTemplate& dialogTemplate, QWidget* parent,
                           Services& services)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_homePageLink(services), m_authorLink(services) {
    setWindowTitle(QString::fromLatin1(dialogTemplate.caption));
    setFixedSize(ClientSize(dialogTemplate));
    BuildControls(dialogTemplate, this);
    auto* versionBox = Control<QGroupBox>(this, kAboutVersionBox);
    versionBox->setTitle(versionBox->title().arg(QLatin1String(HUELOOM_VERSION)));
    auto* ok = Control<QPushButton>(this, kOkButton);
    ok->setDefault(true);
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    OnInitDialog();
    // The only tab stop, so it has the focus when the box opens.
    ok->setFocus();
}

void CAboutDialog::OnInitDialog() {
    ShowLink(m_homePageLink, kHomePageText, kHomePageRect, this);
    ShowLink(m_authorLink, kAuthorName, kAuthorRect, this);
}

} // namespace hueloom
