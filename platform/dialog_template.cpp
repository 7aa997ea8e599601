#include "platform/dialog_template.h"

#include "platform/dialog_units.h"
#include "platform/fonts.h"
#include "platform/hex_field.h"
#include "platform/text_box.h"
#include "platform/trackbar.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hueloom {
namespace {

const char* const kIdProperty = "controlId";
const char* const kTabStopProperty = "tabStop";
constexpr QSize kIconSize(32, 32);

QWidget* CreateControl(const ControlTemplate& control, const QString& text, QWidget* client) {
    switch (control.kind) {
    case ControlKind::RadioButton:
        return new QRadioButton(text, client);
    case ControlKind::HexField:
        return new HexField(client);
    case ControlKind::TextBox:
        return new TextBox(client);
    case ControlKind::Trackbar:
        return new Trackbar(client);
    case ControlKind::Label: {
        auto* label = new QLabel(text, client);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, client);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::DropDownList: {
        auto* list = new QComboBox(client);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return list;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, client);
    case ControlKind::Icon:
        return new QLabel(client);
    }
    return nullptr;
}

} // namespace

QSize ClientSize(const DialogTemplate& dialog) {
    return DialogUnitsToPixels(0, 0, dialog.width, dialog.height).size();
}

void BuildControls(const DialogTemplate& dialog, QWidget* client) {
    for (const ControlTemplate& control : dialog.controls) {
        const QString text =
            control.text ? QCoreApplication::translate(dialog.name, control.text) : QString();
        QWidget* widget = CreateControl(control, text, client);
        widget->setProperty(kIdProperty, control.id);
        widget->setFont(control.style & kFixedFont ? FixedFont() : DialogFont());
        widget->setFocusPolicy(control.style & kTabStop ? Qt::StrongFocus : Qt::NoFocus);
        widget->setProperty(kTabStopProperty, (control.style & kTabStop) != 0);
        QRect rect = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
        if (control.kind == ControlKind::DropDownList) {
            // The template's height includes the open list; the closed box is
            // as tall as the style makes it. The template's width is the
            // least: entries in this sans-serif run wider than in the font it
            // was laid out for, and a list grows to show its longest whole.
            rect.setHeight(widget->sizeHint().height());
            widget->setMinimumWidth(rect.width());
        }
        widget->setGeometry(rect);
        if (control.kind == ControlKind::Icon) {
            // The window's icon (its owner's, when it has none of its own),
            // at the 32 x 32 of the program's icon; the control takes its size.
            static_cast<QLabel*>(widget)->setPixmap(client->windowIcon().pixmap(kIconSize));
            widget->resize(kIconSize);
        }
    }
}

bool IsTabStop(const QWidget* control) {
    return control->property(kTabStopProperty).toBool();
}

void ControlMismatch(int id, const char* type) {
    qFatal("The template has no control %d of type %s.", id, type);
}

QWidget* FindControl(const QWidget* client, int id) {
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->property(kIdProperty).toInt() == id && id != -1) {
            return child;
        }
    }
    return nullptr;
}

} // namespace hueloom
