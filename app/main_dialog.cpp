#include "app/main_dialog.h"

#include "app/color_editor.h"
#include "app/gradient_choices.h"
#include "app/length_status_line.h"
#include "app/output_choices.h"
#include "app/presets_menu.h"
#include "app/readability_choices.h"
#include "app/style_choices.h"
#include "app/user_presets.h"
#include "core/gradient_request.h"
#include "core/rgb.h"
#include "hueloom_version.h"
#include "platform/canvas_widget.h"
#include "platform/canvas_window.h"
#include "platform/dialog_template.h"
#include "platform/menu_template.h"
#include "platform/settings_store.h"
#include "platform/text_box.h"
#include "res/templates.h"
#include "view/view_dialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hueloom {

namespace {

// Six empty lines, then the banner on the seventh: the text of the automatic
// first Start.
const char* const kBanner =
    "\r\n\r\n\r\n\r\n\r\n\r\n         The Hueloom program ver " HUELOOM_VERSION;

} // namespace

CMainDialog::CMainDialog(Services& services, SettingsStore& settings, PresetsStore& presets,
                         const QIcon& icon)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services), m_remembered(settings), m_icon(icon),
      m_userPresets(std::make_unique<UserPresets>(presets)) {
    QMenuBar* menu = BuildMenuBar(kMainMenu, this);
    CanvasClient client = SetUpCanvasClient(this, kMainDialogTemplate, menu);
    m_canvas = std::move(client.canvas);
    m_clientArea = client.area;
    m_output = new OutputChoices(menu, settings, this);
    m_gradient = new GradientChoices(menu, m_remembered, this);

    ConnectEvents();
    OnInitDialog();
    AddStatusLine();
    ConnectLengthEvents();
    m_output->ReadRememberedLength();
    ConnectStopsEvents();
    SetUpPresets();
    m_readability = new ReadabilityChoices(m_menu, settings, this);
    connect(m_readability, &ReadabilityChoices::Changed, this, &CMainDialog::UpdateLengthStatus);
    m_styles = new StyleChoices(menu, settings, this);
    connect(m_styles, &StyleChoices::changed, this, &CMainDialog::UpdateLengthStatus);
    UpdateLengthStatus();
}

CMainDialog::~CMainDialog() = default;

void CMainDialog::OnInitDialog() {
    setWindowIcon(m_icon);
    m_textPrompt = Control<QLabel>(m_clientArea, kTextPrompt);
    m_directionList = Control<QComboBox>(m_clientArea, kDirectionList);
    m_textBox = Control<TextBox>(m_clientArea, kTextBox);
    m_startOnFirstPaint = true;
    m_textBox->SetText(QString::fromLatin1(kBanner));
    m_colors = new ColorEditor(m_clientArea, *m_canvas);
    m_menu = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    TieLabelsToControls();
    m_language = QLatin1String(kLanguages.front().tag);
    OnEnglish();
    m_directionList->setCurrentIndex(0);
    // Only what the user chose in an earlier run changes any of the above.
    ApplyRememberedChoices();
    Control<QRadioButton>(m_clientArea, kFirstColorRadio)->setFocus();
}

// The window's event table, in one place.
void CMainDialog::ConnectEvents() {
    connect(Control<QPushButton>(m_clientArea, kStartButton), &QAbstractButton::clicked, this,
            &CMainDialog::OnStart);
    QMenuBar* menu = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    // Each language, then its remembering, which start-up does not run: only
    // the user's choice is remembered.
    for (const LanguageInfo& language : kLanguages) {
        QAction* item = FindCommand(menu, language.command);
        connect(item, &QAction::triggered, this, [this, &language] { OnLanguage(language); });
        connect(item, &QAction::triggered, this, &CMainDialog::RememberLanguage);
    }
    connect(m_gradient, &GradientChoices::changed, this, &CMainDialog::UpdateLengthStatus);
    connect(m_gradient, &GradientChoices::rememberTurnedOn, this,
            &CMainDialog::RememberColorsAndDirection);
    connect(FindCommand(menu, kSwapColorsCommand), &QAction::triggered, this,
            &CMainDialog::OnSwapColors);
    connect(FindCommand(menu, kExitCommand), &QAction::triggered, this, &CMainDialog::OnExit);
    connect(FindCommand(menu, kHelpCommand), &QAction::triggered, this, &CMainDialog::OnHelp);
    connect(FindCommand(menu, kAboutCommand), &QAction::triggered, this, &CMainDialog::OnAbout);
    connect(FindCommand(menu, kSaveAsCommand), &QAction::triggered, this, &CMainDialog::OnSaveAs);
    connect(FindCommand(menu, kSavePictureCommand), &QAction::triggered, this,
            &CMainDialog::OnSavePicture);
    connect(FindCommand(menu, kPasteColoredTextCommand), &QAction::triggered, this,
            &CMainDialog::OnPasteColoredText);
    connect(m_clientArea, &CanvasWidget::Painted, this, &CMainDialog::OnPaint);
}

// Painting itself only copies the canvas (the client area does that); the
// first paint also starts one run. Start opens a modal window, and a nested
// event loop must not run inside a paint event, so it is queued.
void CMainDialog::OnPaint() {
    if (m_startOnFirstPaint) {
        m_startOnFirstPaint = false;
        QMetaObject::invokeMethod(this, &CMainDialog::OnStartUpRun, Qt::QueuedConnection);
    }
}

// The banner is not the user's text, so a length limit kept from an earlier
// run is not held against it: start-up copies its whole HTML, as always.
void CMainDialog::OnStartUpRun() {
    RememberColorsAndDirection();
    GradientRequest request = Request();
    request.savings.limit.reset();
    request.savings.fit = false;
    CViewDialog view(request, BackgroundColor(), m_services, this, m_output->formattedCopy(),
                     m_output->pictureCopy());
    view.exec();
}

Rgb CMainDialog::BackgroundColor() const {
    return m_colors->color(ColorSlot::Background);
}

// With no direction selected there is nothing to colour: the request then has
// no text, and the view says that nothing was copied.
GradientRequest CMainDialog::Request() const {
    GradientRequest request;
    request.stops = Stops();
    request.format = m_output->format();
    request.colorSpace = m_gradient->space();
    request.mirror = m_gradient->mirror();
    if (m_readability != nullptr) {
        request.readable = m_readability->ReadableOn(BackgroundColor());
    }
    request.savings = m_output->savings();
    if (m_styles != nullptr) {
        request.styles = m_styles->styles();
    }
    if (const std::optional<GradientDirection> direction =
            DirectionAt(m_directionList->currentIndex())) {
        request.direction = *direction;
        request.text = m_boxBlock.Read(*m_textBox);
    }
    return request;
}

// What an earlier run chose, applied once; the first language is on already.
void CMainDialog::ApplyRememberedChoices() {
    const LanguageInfo* language = m_remembered.keptLanguage();
    if (language != nullptr && language != &kLanguages.front()) {
        OnLanguage(*language);
    }
    m_output->ReadRememberedOutput();
    // The editor shows kept colours as start-up shows its own.
    if (const std::optional<KeptColors>& kept = m_remembered.keptColors()) {
        m_colors->ShowKeptColors(kept->stops, kept->background);
        m_directionList->setCurrentIndex(static_cast<int>(kept->direction));
    }
}

// Kept at each Start and when the window ends, not at every slider step.
void CMainDialog::RememberColorsAndDirection() {
    m_remembered.KeepColors(Stops(), BackgroundColor(),
                            DirectionAt(m_directionList->currentIndex()));
}

void CMainDialog::OnStart() {
    RememberColorsAndDirection();
    CViewDialog view(Request(), BackgroundColor(), m_services, this, m_output->formattedCopy(),
                     m_output->pictureCopy(), m_readability->MarkBelow());
    view.exec();
}

// Windows' dialog manager turns Enter on a control that does not take Enter
// into OK, which ends the window; only a focused push button is pressed by it.
// Qt's own handling would look for a default button instead.
void CMainDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        } else {
            accept();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

// Tab goes through the template's tab stops in its order, which is the order
// they were built in, and stops at every radio button; Qt's own chain skips
// the radio buttons that are off.
bool CMainDialog::focusNextPrevChild(bool next) {
    QWidget* current = focusWidget();
    if (!current) {
        return QDialog::focusNextPrevChild(next);
    }
    for (QWidget* candidate = next ? current->nextInFocusChain() : current->previousInFocusChain();
         candidate != current;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        if (IsTabStop(candidate) && candidate->isVisibleTo(this) && candidate->isEnabled() &&
            isAncestorOf(candidate)) {

            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void CMainDialog::done(int result) {
    RememberColorsAndDirection();
    QDialog::done(result);
}

} // namespace hueloom
