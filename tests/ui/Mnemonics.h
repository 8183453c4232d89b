#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace reversi::testing {

// The mnemonics that two entries of one menu share (or two menus of the menu bar), each named
// with its menu, submenus included; empty when every mnemonic is its menu's own.
inline QStringList SharedMnemonics(const QMainWindow& window)
{
    QStringList shared;
    const auto check = [&](const QString& where, const QList<QAction*>& actions) {
        QList<QKeySequence> seen;
        for (const QAction* action : actions) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            if (mnemonic.isEmpty())
                continue;
            if (seen.contains(mnemonic))
                shared.append(where + QStringLiteral(": ") + action->text());
            seen.append(mnemonic);
        }
    };
    QList<QAction*> menus = window.menuBar()->actions();
    check(QStringLiteral("menu bar"), menus);
    while (!menus.isEmpty()) {
        const QAction* menu = menus.takeFirst();
        check(menu->text(), menu->menu()->actions());
        for (QAction* action : menu->menu()->actions()) {
            if (action->menu())
                menus.append(action);
        }
    }
    return shared;
}

}  // namespace reversi::testing
