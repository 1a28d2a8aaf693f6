/*
 * Shows each dialog of the Dialogos interface with Qt widgets, parented to the active window.
 * Message boxes turn the packed button value into an icon, Spanish-labelled buttons and a default
 * button, then turn the clicked button back into the answer code. File dialogs convert the "|"
 * filter with FiltroQt and derive their starting path from the proposed name and folder. A font or
 * printer is written back only on acceptance.
 */
#include "plataforma/DialogosQt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "plataforma/Rutas.h"

namespace {
// Null when no window is active; the dialog then has no parent.
QWidget* Padre() { return QApplication::activeWindow(); }

QString ConSaltos(const QString& texto) {
    QString t = texto;
    // CR LF must go first: replacing lone CR first would turn "a\r\nb" into "a\n\nb", two breaks
    // for one.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
}  // namespace

QString FiltroQt(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList salida;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString nombre = partes[i];
        QString patron = partes[i + 1];
        // Several patterns joined by ';' ("*.jpg;*.png") become Qt's space-separated list.
        patron.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The name's own bracketed pattern is cut, since the pair's pattern is appended in its
        // place.
        if (nombre.contains(QLatin1Char('('))) nombre = nombre.left(nombre.indexOf(QLatin1Char('('))).trimmed();
        salida.append(QStringLiteral("%1 (%2)").arg(nombre, patron));
    }
    // A filter with no "|" passes through unchanged rather than giving no filter.
    if (salida.isEmpty() && !filtro.isEmpty()) salida.append(filtro);
    return salida.join(QStringLiteral(";;"));
}

int DialogosQt::Mensaje(const QString& texto, int botones, const QString& titulo) {
    QMessageBox caja(Padre());
    caja.setWindowTitle(titulo.isEmpty() ? QApplication::applicationName() : titulo);
    caja.setText(ConSaltos(texto));
    // Bits 16 to 64 select the icon: vbExclamation (48) gives Warning, a value without them gives
    // none.
    switch (botones & 0x70) {
        case vbCritical: caja.setIcon(QMessageBox::Critical); break;
        case vbQuestion: caja.setIcon(QMessageBox::Question); break;
        case vbExclamation: caja.setIcon(QMessageBox::Warning); break;
        case vbInformation: caja.setIcon(QMessageBox::Information); break;
        default: break;
    }
    struct Boton {
        QString texto;
        int respuesta;
        QMessageBox::ButtonRole papel;
    };
    QList<Boton> juego;
    switch (botones & 7) {
        case vbOKCancel: juego = {{"Aceptar", vbOK, QMessageBox::AcceptRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}}; break;
        case vbAbortRetryIgnore:
            juego = {{"Anular", vbAbort, QMessageBox::RejectRole}, {"Reintentar", vbRetry, QMessageBox::AcceptRole},
                     {"Omitir", vbIgnore, QMessageBox::AcceptRole}};
            break;
        case vbYesNoCancel:
            juego = {{"Sí", vbYes, QMessageBox::YesRole}, {"No", vbNo, QMessageBox::NoRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}};
            break;
        case vbYesNo: juego = {{"Sí", vbYes, QMessageBox::YesRole}, {"No", vbNo, QMessageBox::NoRole}}; break;
        case vbRetryCancel: juego = {{"Reintentar", vbRetry, QMessageBox::AcceptRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}}; break;
        default: juego = {{"Aceptar", vbOK, QMessageBox::AcceptRole}}; break;
    }
    // Buttons are added in juego's order, so an index into creados matches juego and the
    // default-button number.
    QList<QPushButton*> creados;
    for (const Boton& b : juego) creados.append(caja.addButton(b.texto, b.papel));
    // Bits 256 and 512 give 0, 1 or 2, clamped to the last button: vbYesNo + vbDefaultButton3
    // gives min(2, 1) = 1, the No button.
    const int defecto = qMin(int((botones & 768) / 256), int(creados.size()) - 1);
    caja.setDefaultButton(creados[defecto]);
    caja.exec();
    for (int i = 0; i < creados.size(); ++i)
        if (caja.clickedButton() == creados[i]) return juego[i].respuesta;
    // Closed with Escape or the window's close box: the cancel-like answer.
    return (botones & 7) == vbYesNo ? int(vbNo) : ((botones & 7) == vbOKOnly ? int(vbOK) : int(vbCancel));
}

QString DialogosQt::Entrada(const QString& texto, const QString& titulo, const QString& predeterminado) {
    bool aceptado = false;
    const QString r = QInputDialog::getText(Padre(), titulo.isEmpty() ? QApplication::applicationName() : titulo,
                                            ConSaltos(texto), QLineEdit::Normal, predeterminado, &aceptado);
    // An accepted empty text also gives "", the same as cancel.
    return aceptado ? r : QString();
}

namespace {

// Qt's own file dialog, whatever the desktop offers: it speaks the program's language (the desktop's
// dialog would speak the desktop's).
constexpr QFileDialog::Options OpcionesDialogo = QFileDialog::DontUseNativeDialog;

// An empty name starts in carpetaInicial; "lista.kvz" with folder "/datos" is joined to it by
// UnirRuta; a name holding its own folder is used as it stands.
QString InicioArchivo(const OpcionesArchivo& o) {
    if (o.nombreInicial.isEmpty()) return RutaLocal(o.carpetaInicial);
    const QString nombre = RutaLocal(o.nombreInicial);
    // A bare file name is proposed inside the starting folder.
    if (!o.carpetaInicial.isEmpty() && !nombre.contains(QLatin1Char('/')))
        return UnirRuta(RutaLocal(o.carpetaInicial), nombre);
    return nombre;
}

}  // namespace

QString DialogosQt::AbrirArchivo(const OpcionesArchivo& o) {
    return QFileDialog::getOpenFileName(Padre(), o.titulo, InicioArchivo(o), FiltroQt(o.filtro), nullptr,
                                        OpcionesDialogo);
}

QString DialogosQt::GuardarArchivo(const OpcionesArchivo& o) {
    // DontConfirmOverwrite when the caller asks its own question, so the user is not asked twice.
    const QFileDialog::Options opciones =
        o.confirmarReemplazo ? OpcionesDialogo : OpcionesDialogo | QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(Padre(), o.titulo, InicioArchivo(o), FiltroQt(o.filtro), nullptr, opciones);
}

QString DialogosQt::ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) {
    return QFileDialog::getExistingDirectory(Padre(), titulo, RutaLocal(carpetaInicial),
                                             QFileDialog::ShowDirsOnly | OpcionesDialogo);
}

bool DialogosQt::ElegirFuente(FuenteElegida& fuente) {
    QFont inicial(fuente.nombre);
    // A size of zero or below falls back to 10 points.
    inicial.setPointSizeF(fuente.tamano > 0 ? fuente.tamano : 10);
    inicial.setBold(fuente.negrita);
    inicial.setItalic(fuente.cursiva);
    inicial.setUnderline(fuente.subrayado);
    inicial.setStrikeOut(fuente.tachado);
    bool aceptado = false;
    const QFont f = QFontDialog::getFont(&aceptado, inicial, Padre());
    if (!aceptado) return false;
    // The font dialog has no colour: it is asked right after, as the original dialog offered it.
    const QColor color = QColorDialog::getColor(QColor::fromRgba(fuente.color), Padre());
    fuente.nombre = f.family();
    fuente.tamano = f.pointSizeF();
    fuente.negrita = f.bold();
    fuente.cursiva = f.italic();
    fuente.subrayado = f.underline();
    fuente.tachado = f.strikeOut();
    if (color.isValid()) fuente.color = color.rgba();
    return true;
}

bool DialogosQt::ElegirImpresora(ImpresoraElegida& impresora) {
    QPrinter printer;
    // An empty name keeps the QPrinter's default printer.
    if (!impresora.nombre.isEmpty()) printer.setPrinterName(impresora.nombre);
    printer.setPageOrientation(impresora.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(impresora.copias);
    QPrintDialog dialogo(&printer, Padre());
    if (dialogo.exec() != QDialog::Accepted) return false;
    impresora.nombre = printer.printerName();
    impresora.horizontal = printer.pageLayout().orientation() == QPageLayout::Landscape;
    impresora.copias = printer.copyCount();
    return true;
}
