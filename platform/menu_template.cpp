#include "platform/menu_template.h"

#include "platform/menu_bar_style.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <vector>

namespace hueloom {
namespace {

const char* const kCommandProperty = "command";

// The one group of exclusive choices of a pop-up. `open` holds the pop-ups
// down to it: a submenu's radio items join the choices of the pop-up it opens
// from, when that one has any, so that a choice split over a submenu keeps
// one mark.
QActionGroup* RadioGroupOf(const std::vector<QMenu*>& open) {
    for (auto popup = open.rbegin(); popup != open.rend(); ++popup) {
        auto* group = (*popup)->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
        if (group) {
            return group;
        }
    }
    auto* group = new QActionGroup(open.back());
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    return group;
}

// F10 opens the first menu, as it does in the common Linux desktops; Qt's
// menu bar knows only Alt.
void OpenFirstMenuOnF10(QMenuBar* bar, QWidget* window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty()) {
            bar->setActiveAction(bar->actions().first());
        }
    });
}

} // namespace

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* window) {
    auto* bar = new QMenuBar(window);
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    OpenFirstMenuOnF10(bar, window);
    bool atRight = false;
    std::vector<QMenu*> open; // the pop-up at each depth
    for (const MenuEntry& entry : menu.entries) {
        open.resize(entry.depth);
        if (entry.kind == MenuItemKind::Separator) {
            open.back()->addSeparator();
            continue;
        }
        const QString text = QCoreApplication::translate(menu.name, entry.text);
        if (entry.command == 0) {
            QMenu* popup = nullptr;
            if (entry.depth > 0) {
                popup = open.back()->addMenu(text);
            } else {
                // One bar, so that the arrow keys and the mouse go through
                // every menu; the separator moves the rest to the right end.
                if (entry.atRight && !atRight) {
                    bar->addSeparator();
                    atRight = true;
                }
                popup = bar->addMenu(text);
            }
            open.push_back(popup);
            continue;
        }
        QAction* action = open.back()->addAction(text);
        action->setProperty(kCommandProperty, entry.command);
        // Plain items that the template does not mark never carry a mark.
        action->setCheckable(entry.checked || entry.kind != MenuItemKind::Plain);
        action->setChecked(entry.checked);
        if (entry.kind == MenuItemKind::Radio) {
            RadioGroupOf(open)->addAction(action);
        }
        if (entry.shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        }
    }
    return bar;
}

QAction* FindCommand(const QMenuBar* bar, int command) {
    for (QAction* action : bar->findChildren<QAction*>()) {
        if (action->property(kCommandProperty).toInt() == command) {
            return action;
        }
    }
    qFatal("The menu has no command %d.", command);
}

} // namespace hueloom
