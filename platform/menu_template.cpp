#include "platform/menu_template.h"

#include <QCoreApplication>
#include <QMenu>
#include <vector>

namespace hueloom {
namespace {

const char* const kCommandProperty = "command";

} // namespace

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* window) {
    auto* bar = new QMenuBar(window);
    QMenuBar* rightBar = nullptr;
    std::vector<QMenu*> open; // the pop-up at each depth
    for (const MenuEntry& entry : menu.entries) {
        const QString text = QCoreApplication::translate(menu.name, entry.text);
        open.resize(entry.depth);
        if (entry.command == 0) {
            QMenu* popup = nullptr;
            if (entry.depth > 0) {
                popup = open.back()->addMenu(text);
            } else if (entry.atRight) {
                if (!rightBar) {
                    rightBar = new QMenuBar(bar);
                    bar->setCornerWidget(rightBar, Qt::TopRightCorner);
                }
                popup = rightBar->addMenu(text);
            } else {
                popup = bar->addMenu(text);
            }
            open.push_back(popup);
            continue;
        }
        QAction* action = open.back()->addAction(text);
        action->setProperty(kCommandProperty, entry.command);
        // Only items that the template marks, or makes checkable, can carry a mark later.
        action->setCheckable(entry.checked || entry.checkable);
        action->setChecked(entry.checked);
    }
    return bar;
}

QAction* FindCommand(const QMenuBar* bar, int command) {
    for (QAction* action : bar->findChildren<QAction*>()) {
        if (action->property(kCommandProperty).toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

} // namespace hueloom
