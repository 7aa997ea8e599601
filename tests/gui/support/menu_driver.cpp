/*
 * Drives a window's menu bar with simulated mouse and key input, one menu level per entry of the
 * path. The first entry is matched against the bar's titles and clicked. For each later entry the
 * code waits until the current menu is visible, finds the item by its shown text and moves the
 * highlight to it before it sends Right or Return. The path must hold at least one entry, and the
 * first step that fails ends the walk with false.
 */
#include "support/menu_driver.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace hueloom::testing {

QString ShownText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a mark is copied unseen, so "Save && E&xit" gives "Save & Exit"; a
        // mark that ends the text stays.
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

namespace {

QAction* ItemNamed(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions) {
        if (ShownText(action->text()) == text) {
            return action;
        }
    }
    qWarning("no menu item %s", qPrintable(text));
    return nullptr;
}

bool Opened(QMenu* menu) {
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) {
        qWarning("a menu did not open");
        return false;
    }
    return true;
}

} // namespace

bool ChooseFromMenu(QWidget* window, const QStringList& path) {
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    QAction* title = bar ? ItemNamed(bar->actions(), path.constFirst()) : nullptr;
    if (!title) {
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    for (qsizetype step = 1; step < path.size(); ++step) {
        if (!Opened(menu)) {
            return false;
        }
        QAction* item = ItemNamed(menu->actions(), path.at(step));
        if (!item) {
            return false;
        }
        // At most one press more than the menu has actions, so an item that never becomes active
        // cannot hang the test.
        for (int keys = 0; menu->activeAction() != item && keys <= menu->actions().size(); ++keys) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        if (menu->activeAction() != item) {
            qWarning("the arrow keys do not reach %s", qPrintable(path.at(step)));
            return false;
        }
        if (item->menu()) {
            QTest::keyClick(menu, Qt::Key_Right);
            menu = item->menu();
        } else {
            QTest::keyClick(menu, Qt::Key_Return);
        }
    }
    return true;
}

} // namespace hueloom::testing
