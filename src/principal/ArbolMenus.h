#pragma once
// The menu tree of the main window as data: every item with its control name, caption, shortcut
// and parent, and the rules that show, hide, enable and relabel items by the edition setting. The
// window turns the tree into menus and actions (FormaBasicakestraMenus.cpp); the rules work on a
// plain state table so that they can be checked without windows.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "entorno/Edicion.h"

struct EntradaMenu {
    QString Control;  // object name of the item (separators have their own names)
    QString Padre;    // control of the top-level menu; empty for a top-level menu or command
    QString Titulo;   // caption as stored ("&" marks the access key); "-" for a separator
    QString Atajo;    // "Ctrl+N" or empty
    // The windows the command shows and the procedures it calls that come from other parts of the
    // program (Soportes.h); the item is disabled while any of them is missing.
    QStringList Ventanas;
    QStringList Procedimientos;
    bool Separador() const { return Titulo == QLatin1String("-"); }
};

// The items in display order: each top-level menu followed by its items.
const std::vector<EntradaMenu>& ArbolMenus();
// The entry of a control; nullptr when there is none.
const EntradaMenu* EntradaDeMenu(const QString& control);

struct EstadoEntrada {
    QString Titulo;
    bool Visible = true;
    bool Habilitado = true;
    bool Marcado = false;
};
using EstadoMenus = QHash<QString, EstadoEntrada>;

// The state of the window design: every item visible, enabled, unchecked, with its stored caption.
EstadoMenus EstadoInicialMenus();

// What the start-up rules read besides the edition.
struct ContextoMenus {
    bool TablasJoist = false;     // both joist tables exist in the program folder
    int16_t NumeroCentros = 0;    // operation centres read
    int16_t PesoEnLibras = 0;     // unit flags of the bar catalogue
    int16_t LongitudEnPies = 0;
};

// The rules of the start-up, in their order.
void AplicarReglasInicio(EstadoMenus& estado, const Edicion& edicion, const ContextoMenus& contexto);
// The rule of the window's resize handler: the production-order menu.
void AplicarReglaOrdenProduccion(EstadoMenus& estado, const Edicion& edicion);
// Disables every item whose window or procedure is missing (see EntradaMenu). The customer-data
// and approval commands need their window and the pricing only in the editions that use them.
void DeshabilitarComandosSinSoporte(EstadoMenus& estado, const Edicion& edicion);

// The File menu when it opens: the number command's enablement and the save-with-number caption,
// for the open schedule's numbers.
void ActualizarMenuArchivo(EstadoMenus& estado, const Edicion& edicion);
// The caption of the save-with-number item for the open schedule's number n at the current
// warehouse and centre. With sinCifraSinNumero, "Guardar cartilla" alone when n < 1 (the File menu);
// without it the number is always written (after a number was assigned).
QString TituloGuardarConNumero(const Edicion& edicion, bool sinCifraSinNumero);

// The state of the main window's menus. The start-up and the commands change it; the window shows
// it again after every command.
extern EstadoMenus MenusPrincipales;
// The state of an item of MenusPrincipales by its control name, letter case aside; nullptr when the
// tree has no such item.
EstadoEntrada* EstadoDeItem(const QString& nombre);
// Whether everything the item needs is present (its windows and procedures); the customer-data and
// approval rules of DeshabilitarComandosSinSoporte included.
bool SoportePresente(const QString& control, const Edicion& edicion);
