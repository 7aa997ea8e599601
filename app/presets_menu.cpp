#include "app/presets_menu.h"

#include "app/user_presets.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <utility>

namespace hueloom {

namespace {

// The letter that "&" marks in a menu text, or none.
QChar MarkedLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&') {
                return text.at(i + 1).toUpper();
            }
            ++i;
        }
    }
    return {};
}

// `name` as a menu text: its own "&" doubled so that they show, and the first
// of its letters and digits that no other item of the menu has marked.
QString WithFreeLetter(const QString& name, QList<QChar>& letters) {
    QString text;
    bool marked = false;
    for (const QChar c : name) {
        if (!marked && c.isLetterOrNumber() && !letters.contains(c.toUpper())) {
            text += u'&';
            letters << c.toUpper();
            marked = true;
        }
        text += c;
        if (c == u'&') {
            text += u'&';
        }
    }
    return text;
}

} // namespace

PresetsMenu::PresetsMenu(QMenu* menu, QAction* firstFixed, UserPresets& users, Choose choose)
    : m_menu(menu), m_firstFixed(firstFixed), m_users(users), m_choose(std::move(choose)) {
    Fill();
}

void PresetsMenu::Reload() {
    m_users.Load();
    Fill();
}

void PresetsMenu::Fill() {
    qDeleteAll(m_items);
    m_items.clear();
    QList<QChar> letters;
    for (const QAction* fixed : m_menu->actions()) {
        if (const QChar letter = MarkedLetter(fixed->text()); !letter.isNull()) {
            letters << letter;
        }
    }
    for (const Preset& preset : BuiltInPresets()) {
        AddItem(QCoreApplication::translate("hueloom::Preset", preset.name.c_str()), preset,
                letters);
    }
    if (m_users.List().empty()) {
        return;
    }
    m_items << m_menu->insertSeparator(m_firstFixed);
    for (const Preset& preset : m_users.List()) {
        AddItem(QString::fromStdString(preset.name), preset, letters);
    }
}

// The item keeps its own copy, so that a change to the list while the menu
// is open cannot leave it pointing at nothing.
void PresetsMenu::AddItem(const QString& shown, const Preset& preset, QList<QChar>& letters) {
    auto* item = new QAction(WithFreeLetter(shown, letters), m_menu);
    m_menu->insertAction(m_firstFixed, item);
    QObject::connect(item, &QAction::triggered, item,
                     [choose = m_choose, preset] { choose(preset); });
    m_items << item;
}

} // namespace hueloom
