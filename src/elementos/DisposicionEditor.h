#pragma once
// How the element editor dresses itself for the active edition: the logo it shows, whether its
// frames move below the logo, and the two contact links (the e-mail order link and the web link)
// with their pictures, tool tips, targets and places. The rules are a table by edition; the
// addresses, domains and customer names are configuration, read from "contactos editor.txt" in
// the program folder, never compiled in.
#include <QHash>
#include <QString>
#include <cstdint>

#include "entorno/Edicion.h"

// A place in twips.
struct CajaTwips {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// The pictures of the window's design that the layout may show.
enum class ImagenEditor {
    Ninguna,
    Ulmeta0,
    Ulmeta1,
    Krastel,
    MaBe,
    Pellux,
    Quillon,
    Penvari,
    Kestra,
    EmailX,
    WWWX,
    EmailKrastel,
    WWWKrastel,
    EmailDruvel,
    WWWDruvel,
};

// One edition's contact data: customer name (in the tool tip), web address (target and tool tip)
// and e-mail address of orders.
struct ContactoEdicion {
    QString Cliente;
    QString Web;
    QString Correo;
};
// By key: ULMETA, KRASTEL, PENVARI, RASTELO, MARBETA, PELLUX, HALVERN, OSTRINE, VIMBRE and the four
// order addresses QUILLON0 to QUILLON3.
using ContactosEditor = QHash<QString, ContactoEdicion>;

// Reads the contact file: one line per key, the key and three quoted texts (customer, web, e-mail);
// lines starting with "'" are remarks. A missing file gives no contacts; a short line leaves the
// missing texts empty.
ContactosEditor LeerContactosEditor(const QString& ruta);
// The contact file of the program folder.
QString RutaContactosEditor();

struct EnlaceEditor {
    bool Visible = false;
    ImagenEditor Imagen = ImagenEditor::Ninguna;  // the design picture it takes
    QString ArchivoImagen;                        // a picture file that replaces it (branding from files); "" for none
    QString Ayuda;                                // tool tip
    QString Destino;                              // "mailto: " + address, or a web address; "" keeps no target
    bool Movido = false;                          // Caja holds a new place; otherwise the link keeps its design place
    CajaTwips Caja;
};

// What the layout works from: the design places of the window's parts.
struct MedidasEditor {
    double AnchoVentana = 0;  // after "right edge of Frame1 + 50"
    CajaTwips Logo;           // the logo's design size (Top and Left are 0 once shown)
    CajaTwips Correo;         // design place of the e-mail link (SSHotLink2)
    CajaTwips Web;            // design place of the web link (SSHotLink1)
};

struct DisposicionEditor {
    ImagenEditor Logo = ImagenEditor::Kestra;
    QString ArchivoLogo;            // "cabezote.dat" of the branding folder, when it exists
    bool LogoAnchoVentana = false;  // the logo spans the window's width
    bool MarcosBajoLogo = false;    // Frame1 and the line panel move below the logo (Ulmeta)
    bool CotizacionVisible = true;  // the two quotation labels
    EnlaceEditor Correo;            // SSHotLink2
    EnlaceEditor Web;               // SSHotLink1
};

// The branding folder of the file-branded editions, relative to the program folder.
extern const QString CarpetaMarca;  // "\scandisk\cookies\datos\files"

// The layout of the edition. The branding files are looked up in the program folder given. A
// missing or short "intranet.txt", or a picture file that does not read as a picture, leaves the
// links with their design data (targets that were not read stay empty).
DisposicionEditor CalcularDisposicionEditor(const Edicion& edicion, const ContactosEditor& contactos,
                                            const QString& carpetaPrograma, const MedidasEditor& medidas);

// The target of the e-mail link at the moment it is clicked: the order address of the Quillon
// sub-codes 0 to 3, the configured Vimbre address, otherwise the target it had.
QString DestinoCorreoAlPulsar(const Edicion& edicion, const ContactosEditor& contactos, const QString& destino);
// Only e-mail, http and https targets are followed.
bool DestinoPermitido(const QString& destino);

// Edits header line 1 (principal) or 2 (secondary) through an input box whose default is the
// label's caption: a non-empty answer, double quotes as two apostrophes, becomes the header line; the
// header line is copied into the open schedule's header. Answers the label's new caption.
QString EditarCabeceraEditor(int cual, const QString& actual);
// The caption of a header label: the header line, or 19 underscores (so that it can still be
// clicked) when it is blank.
QString TextoEtiquetaCabecera(const QString& cabecera);
