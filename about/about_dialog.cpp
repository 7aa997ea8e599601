#include "about/about_dialog.h"

#include "hueloom_about_settings.h"
#include "hueloom_version.h"
#include "platform/closing_key_guard.h"
#include "platform/dialog_template.h"
#include "res/templates.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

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

// The group box draws its title in the top of its rectangle and its frame's
// top line at the title's middle; with this font the title is taller than the
// template allows for, and the line ran through the copyright line. The box
// grows upwards (and, if need be, downwards) until every control that stands
// in it lies wholly inside its frame, below its title.
void FitFrameAroundItsControls(QGroupBox* group, QWidget* box) {
    QRect enclosed;
    for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != group && group->geometry().contains(control->geometry().center())) {
            enclosed |= control->geometry();
        }
    }
    if (enclosed.isNull()) {
        return;
    }
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const auto part = [&](QStyle::SubControl sub) {
        return group->style()->subControlRect(QStyle::CC_GroupBox, &option, sub, group);
    };
    const QRect label = part(QStyle::SC_GroupBoxLabel);
    const QRect frame = part(QStyle::SC_GroupBoxFrame);
    // Room above the controls for the title and below them for the frame's
    // bottom line, measured from the group box's own edges.
    const int above = std::max(label.bottom() + 1, frame.top() + 1) - group->rect().top();
    const int below = group->rect().bottom() - (frame.bottom() - 1);
    QRect fitted = group->geometry();
    fitted.setTop(std::max(0, std::min(fitted.top(), enclosed.top() - above)));
    fitted.setBottom(std::max(fitted.bottom(), enclosed.bottom() + below));
    group->setGeometry(fitted);
}

} // namespace

CAboutDialog::CAboutDialog(const DialogTemplate& dialogTemplate, QWidget* parent,
                           Services& services)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_homePageLink(services), m_authorLink(services) {
    setWindowTitle(QString::fromLatin1(dialogTemplate.caption));
    setFixedSize(ClientSize(dialogTemplate));
    // Enter or Esc held to close the box must not end the program.
    new ClosingKeyGuard(this);
    BuildControls(dialogTemplate, this);
    auto* versionBox = Control<QGroupBox>(this, kAboutVersionBox);
    versionBox->setTitle(versionBox->title().arg(QLatin1String(HUELOOM_VERSION)));
    FitFrameAroundItsControls(versionBox, this);
    //: Accessible name of the program's icon in the About box.
    Control<QLabel>(this, kAboutIconId)->setAccessibleName(tr("Hueloom icon"));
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
