// Files > Save Picture As: the preview's text as a PNG, for places that take
// pictures but no colour markup.
#include "app/main_dialog.h"
#include "app/picture_dialog.h"
#include "platform/picture.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

namespace hueloom {

// The picture of what the preview shows, at the chosen scale or the largest
// that fits the budget; nothing, having said why, where none fits.
QByteArray CMainDialog::PictureBytes(const GradientRequest& request, const PictureChoice& choice) {
    const PictureLook look{BackgroundColor(), choice.transparent};
    const QString text = PlainText(request.text);
    if (!choice.fit) {
        return EncodePng(DrawPicture(request, look, choice.scale), text);
    }
    const FittedPicture fitted =
        FitPicture(request, look, text, {choice.maxPixels, choice.maxKilobytes});
    if (fitted.scale != 0) {
        return fitted.png;
    }
    const QSize size = fitted.smallestSize;
    const QString why =
        fitted.smallestBytes == 0
            //: %1 × %2 is the picture's size, %3 × %4 the most the budget allows.
            ? tr("Even at 1× the picture is %1 × %2 pixels, more than %3 × %4.")
                  .arg(size.width())
                  .arg(size.height())
                  .arg(choice.maxPixels.width())
                  .arg(choice.maxPixels.height())
            //: %1 is the picture's size in kilobytes, %2 the most the budget allows.
            : tr("Even at 1× the picture takes %1 KB, more than %2 KB.")
                  .arg((fitted.smallestBytes + 1023) / 1024)
                  .arg(choice.maxKilobytes);
    m_services.ShowWarning(this, tr("Save Picture As"),
                           //: %1 says why no scale of the picture fits the size budget.
                           tr("Nothing was saved. %1").arg(why));
    return {};
}

void CMainDialog::OnSavePicture() {
    const LengthPlan plan = PlanLength();
    if (plan.request.text.lineCount() == 0) {
        m_services.ShowWarning(this, tr("Save Picture As"),
                               tr("Nothing to save: the text box is empty."));
        return;
    }
    PictureDialog dialog(m_remembered.choices().picture, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    m_remembered.SetPicture(dialog.Choice());
    // Shown as the preview shows it: fitted into the length limit where it fits.
    const QByteArray png = PictureBytes(plan.request, m_remembered.choices().picture);
    if (png.isEmpty()) {
        return;
    }
    const QString path = m_services.AskSaveFileName(
        this, tr("Save Picture As"), SuggestedSavePath(QStringLiteral("hueloom.png")),
        //: The file type of Save Picture As.
        tr("PNG pictures (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    WriteSavedFile(tr("Save Picture As"), path, png);
}

} // namespace hueloom
