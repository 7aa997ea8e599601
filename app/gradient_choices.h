#pragma once

#include "core/color_space.h"

#include <QObject>

class QMenuBar;

namespace hueloom {

class RememberedChoices;

// Settings > Gradient's choices: the colour space (one group of radio items),
// Mirror and Remember colors and direction (check items). It marks them as an
// earlier run left them and writes each one when the user picks it, into the
// window's remembered choices; nothing is written otherwise.
class GradientChoices : public QObject {
    Q_OBJECT

public:
    GradientChoices(QMenuBar* menu, RememberedChoices& remembered, QObject* parent);

    ColorSpace space() const;
    bool mirror() const;

    // A preset's space and mirror, marked and remembered as if the user had
    // picked both; one changed().
    void Choose(ColorSpace space, bool mirror);

signals:
    // The space or Mirror: what Start colours is another gradient.
    void changed();
    // Remember was turned on: the colours as they are now are to be kept.
    void rememberTurnedOn();

private:
    void SetUpItems();
    void MarkRemembered();
    void OnSpace(ColorSpace space);
    void OnMirror();
    void OnRemember();

    QMenuBar* m_menu;
    RememberedChoices& m_remembered;
};

} // namespace hueloom
