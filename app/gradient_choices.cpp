/*
 * Ties the menu's gradient items to the remembered choices, which hold the only copy of the space
 * and mirror: the getters read from there. A user's pick goes through a handler that stores it and
 * then signals, so a listener that calls space() or mirror() already gets the new value.
 */
#include "app/gradient_choices.h"

#include "app/remembered_choices.h"
#include "platform/menu_template.h"
#include "res/control_ids.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

namespace hueloom {

GradientChoices::GradientChoices(QMenuBar* menu, RememberedChoices& remembered, QObject* parent)
    : QObject(parent), m_menu(menu), m_remembered(remembered) {
    // Items must be checkable before they are marked, since setChecked() does nothing on a plain
    // action.
    SetUpItems();
    MarkRemembered();
    for (const ColorSpace space : kColorSpaces) {
        connect(FindCommand(menu, SpaceCommandOf(space)), &QAction::triggered, this,
                [this, space] { OnSpace(space); });
    }
    connect(FindCommand(menu, kMirrorCommand), &QAction::triggered, this,
            &GradientChoices::OnMirror);
    connect(FindCommand(menu, kRememberColorsCommand), &QAction::triggered, this,
            &GradientChoices::OnRemember);
}

ColorSpace GradientChoices::space() const {
    return m_remembered.choices().space;
}

bool GradientChoices::mirror() const {
    return m_remembered.choices().mirror;
}

// The template leaves the items plain: the spaces become one group, Mirror
// and Remember check items.
void GradientChoices::SetUpItems() {
    auto* spaces = new QActionGroup(this);
    spaces->setExclusive(true);
    for (const ColorSpace space : kColorSpaces) {
        QAction* item = FindCommand(m_menu, SpaceCommandOf(space));
        item->setCheckable(true);
        spaces->addAction(item);
    }
    FindCommand(m_menu, kMirrorCommand)->setCheckable(true);
    FindCommand(m_menu, kRememberColorsCommand)->setCheckable(true);
}

void GradientChoices::MarkRemembered() {
    const WindowChoices& choices = m_remembered.choices();
    FindCommand(m_menu, SpaceCommandOf(choices.space))->setChecked(true);
    FindCommand(m_menu, kMirrorCommand)->setChecked(choices.mirror);
    FindCommand(m_menu, kRememberColorsCommand)->setChecked(choices.rememberColors);
}

// setChecked() does not emit triggered, so OnSpace() and OnMirror() stay silent here. Both values
// are stored before the single signal; no listener sees a new space with the old mirror.
void GradientChoices::Choose(ColorSpace space, bool mirror) {
    FindCommand(m_menu, SpaceCommandOf(space))->setChecked(true);
    FindCommand(m_menu, kMirrorCommand)->setChecked(mirror);
    m_remembered.SetSpace(space);
    m_remembered.SetMirror(mirror);
    emit changed();
}

// Picking the space that is already marked triggers too, so it is stored and signalled again.
void GradientChoices::OnSpace(ColorSpace space) {
    m_remembered.SetSpace(space);
    emit changed();
}

// Qt flips a check item before it emits triggered, so isChecked() is already the new state.
void GradientChoices::OnMirror() {
    m_remembered.SetMirror(FindCommand(m_menu, kMirrorCommand)->isChecked());
    emit changed();
}

void GradientChoices::OnRemember() {
    const bool on = FindCommand(m_menu, kRememberColorsCommand)->isChecked();
    m_remembered.SetRememberColors(on);
    // Turning it off stores the choice and emits nothing.
    if (on) {
        emit rememberTurnedOn();
    }
}

} // namespace hueloom
