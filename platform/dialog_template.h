#pragma once

#include <QString>
#include <QWidget>
#include <span>

namespace hueloom {

enum class ControlKind {
    RadioButton,
    HexField,
    TextBox,
    Trackbar,
    Label,
    PushButton,
    DropDownList,
    GroupBox,
    Icon,
};

enum ControlStyle : unsigned {
    kNoStyle = 0,
    kTabStop = 1u << 0,
    kFixedFont = 1u << 1,
};

// One control of a dialog template, in dialog units. `text` is the source
// text, translated in the template's context when the control is built.
struct ControlTemplate {
    int id; // -1 for controls that no code addresses
    ControlKind kind;
    int x, y, width, height;
    const char* text;
    unsigned style;
};

struct DialogTemplate {
    const char* name; // also the translation context of its texts
    const char* caption;
    int width, height; // client area, dialog units
    std::span<const ControlTemplate> controls;
};

// The client size of a template in pixels.
QSize ClientSize(const DialogTemplate& dialog);

// Creates the template's controls as children of `client`, in template order,
// which is also the tab order, each at its converted rectangle.
void BuildControls(const DialogTemplate& dialog, QWidget* client);

// Whether the template makes `control` a tab stop. Qt takes the tab stop off
// a radio button that is off, so the focus policy does not tell.
bool IsTabStop(const QWidget* control);

// The control built for `id`, as Windows' GetDlgItem finds it.
QWidget* FindControl(const QWidget* client, int id);

// Ends the program with a message naming the id and the type that the code
// asked for: a template and the code that disagree are a fault of the build.
[[noreturn]] void ControlMismatch(int id, const char* type);

// The control `id` as the type the code expects; never null.
template <typename T> T* Control(const QWidget* client, int id) {
    T* control = qobject_cast<T*>(FindControl(client, id));
    if (control == nullptr) {
        ControlMismatch(id, T::staticMetaObject.className());
    }
    return control;
}

} // namespace hueloom
