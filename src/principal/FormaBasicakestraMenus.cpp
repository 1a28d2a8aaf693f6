/*
 * Builds the main window's menu bar from the menu tree and keeps it in step with the
 * MenusPrincipales state table. A root entry with children becomes a QMenu and one without becomes
 * an action on the bar itself; each other entry becomes an action of its parent's menu. Every item
 * finds its command by control name only when it fires, then shows the state table again.
 * MostrarMenusPrincipales puts captions, visibility, enablement and checkmarks on the actions, and
 * an item is enabled only when ItemDisponible also allows it.
 */
#include "principal/FormaBasicakestraMenus.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "principal/ArbolMenus.h"
#include "principal/ComandosCartilla.h"
#include "principal/ComandosMenu.h"

namespace {

// A linear scan of the whole tree, so building the bar takes one scan for each root entry.
bool TieneItems(const QString& control) {
    for (const EntradaMenu& e : ArbolMenus())
        if (e.Padre == control) return true;
    return false;
}

bool EsUnidad(const QString& control) {
    return control == QLatin1String("kilogramos") || control == QLatin1String("libras") ||
           control == QLatin1String("metros") || control == QLatin1String("pies");
}

// The action that stands for an item on the window: a menu's own action or the item's action.
QAction* AccionDe(QMainWindow* ventana, const QString& control) {
    // A menu is tried first so that a menu's entry gets the menu's own action, which carries the
    // same object name.
    if (QMenu* menu = ventana->findChild<QMenu*>(control)) return menu->menuAction();
    return ventana->findChild<QAction*>(control);
}

void Conectar(QMainWindow* ventana, QAction* accion, const QString& control) {
    // The guarded pointer becomes null if the window is destroyed, e.g. when the command closed
    // it.
    QPointer<QMainWindow> guardada(ventana);
    QObject::connect(accion, &QAction::triggered, ventana, [guardada, control]() {
        if (const auto comando = ComandoMenu(control)) comando();
        // The command may have closed the window.
        if (guardada) MostrarMenusPrincipales(guardada);
    });
}

}  // namespace

void ConstruirMenusPrincipales(QMainWindow* ventana) {
    QMenuBar* barra = ventana->menuBar();
    QHash<QString, QMenu*> menus;
    for (const EntradaMenu& e : ArbolMenus()) {
        if (e.Padre.isEmpty()) {
            if (TieneItems(e.Control)) {
                QMenu* menu = barra->addMenu(e.Titulo);
                menu->setObjectName(e.Control);
                menu->menuAction()->setObjectName(e.Control);
                menus.insert(e.Control, menu);
                if (e.Control == QLatin1String("Archivo")) {
                    QPointer<QMainWindow> guardada(ventana);
                    // Before the File menu opens, archivo_Click may change the state table, and
                    // the menu is shown again so it opens up to date.
                    QObject::connect(menu, &QMenu::aboutToShow, ventana, [guardada]() {
                        archivo_Click();
                        if (guardada) MostrarMenusPrincipales(guardada);
                    });
                }
            } else {
                auto* accion = new QAction(e.Titulo, ventana);
                accion->setObjectName(e.Control);
                barra->addAction(accion);
                Conectar(ventana, accion, e.Control);
            }
            continue;
        }
        // A child whose parent has not yet been made a menu is skipped, so each parent must come
        // before its children in the tree.
        QMenu* menu = menus.value(e.Padre);
        if (!menu) continue;
        auto* accion = new QAction(e.Separador() ? QString() : e.Titulo, ventana);
        accion->setObjectName(e.Control);
        if (e.Separador()) {
            accion->setSeparator(true);
        } else {
            if (!e.Atajo.isEmpty()) accion->setShortcut(QKeySequence(e.Atajo));
            // Only the four unit items can show a checkmark.
            if (EsUnidad(e.Control)) accion->setCheckable(true);
            Conectar(ventana, accion, e.Control);
        }
        menu->addAction(accion);
    }
}

void MostrarMenusPrincipales(QMainWindow* ventana) {
    for (const EntradaMenu& e : ArbolMenus()) {
        QAction* accion = AccionDe(ventana, e.Control);
        if (!accion) continue;
        // An item with no state entry keeps its tree caption and is visible, enabled and
        // unchecked.
        const EstadoEntrada estado = MenusPrincipales.value(e.Control, EstadoEntrada{e.Titulo, true, true, false});
        if (!e.Separador()) accion->setText(estado.Titulo);
        accion->setVisible(estado.Visible);
        accion->setEnabled(estado.Habilitado && ItemDisponible(e.Control));
        if (accion->isCheckable()) accion->setChecked(estado.Marcado);
    }
}
