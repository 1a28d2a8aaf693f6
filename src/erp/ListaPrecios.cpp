#include "erp/ListaPrecios.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

#include "archivos/RevisionInicial.h"
#include "catalogos/Barras.h"
#include "entorno/Compartido.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

TablaPrecios ListaPrecios;

void TablaPrecios::Redimensionar(int ultimo) {
    const size_t n = size_t(std::max(ultimo, 0)) + 1;
    Codigo.assign(n, QString());
    Descripcion.assign(n, QString());
    Unidad.assign(n, QString());
    Precio.assign(n, 0.0f);
}

void TablaPrecios::Asegurar(int i) {
    const size_t n = size_t(std::max(i, 0)) + 1;
    if (Codigo.size() >= n) return;
    Codigo.resize(n);
    Descripcion.resize(n);
    Unidad.resize(n);
    Precio.resize(n, 0.0f);
}

namespace {

QString CarpetaComunActual() {
    return CarpetaDatosComunes[size_t(std::clamp<int>(CentroActual, 0, MaxCentros))];
}

// Columns `desde`..`desde`+`cuantas`-1 of a line (counting from 1).
QString Columnas(const QString& linea, int desde, int cuantas) { return linea.mid(desde - 1, cuantas); }

QString CodigoDeColumnas(const QString& linea) { return TextoPlano(Val(Columnas(linea, 1, 7))); }

// The file of the common-data folder, copied from the items source when it is missing. Empty after
// telling the user and raising OperacionCancelada when it cannot be had.
QString ArchivoDisponible(const QString& nombre) {
    const QString ruta = UnirRuta(CarpetaComunActual(), QStringLiteral("\\") + nombre);
    // Only a file surely not there is fetched afresh; one that could not be looked at stops here.
    QString motivo;
    switch (HallarSinMayusculas(ruta, nullptr, &motivo)) {
        case Hallazgo::Existe:
            return ruta;
        case Hallazgo::NoSePudoVer:
            MsgBox(MensajeNoSePudoLeer(ruta, motivo));
            OperacionCancelada = true;
            return QString();
        case Hallazgo::NoExiste:
            break;
    }
    // The copy reports a missing source itself; the program goes on and the operation stops.
    if (!RevisarArchivosItems(false)) {
        OperacionCancelada = true;
        return QString();
    }
    // The fetched file is looked at again, in the common-data folder the fetch has set: one that could
    // not be looked at is not one that is missing.
    const QString traido = UnirRuta(CarpetaComunActual(), QStringLiteral("\\") + nombre);
    switch (HallarSinMayusculas(traido, nullptr, &motivo)) {
        case Hallazgo::Existe:
            return traido;
        case Hallazgo::NoSePudoVer:
            MsgBox(MensajeNoSePudoLeer(traido, motivo));
            break;
        case Hallazgo::NoExiste:
            MsgBox(QStringLiteral("No se encontró el archivo ") + ruta);
            break;
    }
    OperacionCancelada = true;
    return QString();
}

// Reads one price-list or items file into the table.
void LeerArchivoDePrecios(const QString& nombre, bool listaDePrecios) {
    OperacionCancelada = false;
    const QString ruta = ArchivoDisponible(nombre);
    if (ruta.isEmpty()) return;
    QStringList lineas;
    QString motivo;
    if (LeerLineasDeArchivo(ruta, lineas, &motivo) != LecturaOpcional::Leido) {
        MsgBox(MensajeNoSePudoLeer(ruta, motivo));
        OperacionCancelada = true;
        return;
    }
    int16_t n = 0;
    SepareCampos(lineas.isEmpty() ? QString() : lineas.first(), n);
    if (CamposTexto[1] != QLatin1String("LEIDO")) {
        // A freshly delivered file: its title line gives way to the date of this first read and its
        // blank lines go.
        const QDate hoy = Hoy();
        QStringList marcado{QStringLiteral("LEIDO ") + hoy.toString(QStringLiteral("dd")) + QLatin1Char(' ') +
                            hoy.toString(QStringLiteral("MM")) + QLatin1Char(' ') +
                            hoy.toString(QStringLiteral("yyyy"))};
        for (qsizetype i = 1; i < lineas.size(); ++i)
            if (!lineas[i].trimmed().isEmpty()) marcado << lineas[i];
        QByteArray bytes;
        for (const QString& l : marcado) bytes += HaciaWindows1252(l) + "\r\n";
        QString error;
        if (!ReemplazarArchivo(RutaLocal(ruta), bytes, &error))
            MsgBox(QStringLiteral("No fue posible marcar como leído el archivo ") + ruta + QStringLiteral("  ") + error);
        lineas = marcado;
        SepareCampos(lineas.first(), n);
    }
    ListaPrecios.Dia = CInt(CamposValor[2]);
    ListaPrecios.Mes = CInt(CamposValor[3]);
    ListaPrecios.Anio = CInt(CamposValor[4]);
    const int resto = int(lineas.size()) - 1;
    ListaPrecios.Redimensionar(std::min(resto, int(MaxPrecios)) + 50);
    ListaPrecios.NumeroPrecios = 0;
    ListaPrecios.NoLeida.clear();
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        QString linea = lineas[i];
        if (listaDePrecios) linea.replace(QLatin1Char('\t'), QLatin1Char(' '));
        if (linea.trimmed().isEmpty()) continue;
        // The table counts its entries in 16 bits: the lines past its capacity are left out.
        if (ListaPrecios.NumeroPrecios >= MaxPrecios) {
            MsgBox(QStringLiteral("El archivo ") + ruta + QStringLiteral(" tiene más de ") +
                   TextoPlano(int32_t(MaxPrecios)) + QStringLiteral(" ítems; se leen los primeros ") +
                   TextoPlano(int32_t(MaxPrecios)));
            break;
        }
        const size_t k = size_t(++ListaPrecios.NumeroPrecios);
        ListaPrecios.Codigo[k] = CodigoDeColumnas(linea);
        if (listaDePrecios) {
            ListaPrecios.Descripcion[k] = Columnas(linea, 8, 50).replace(QLatin1Char('"'), QStringLiteral("''"));
            ListaPrecios.Unidad[k] = TextoFijo(Columnas(linea, 58, 4), 4);
            ListaPrecios.Precio[k] = static_cast<float>(Val(linea.right(20)));
        } else {
            ListaPrecios.Descripcion[k] = Columnas(linea, 58, 40).replace(QLatin1Char('"'), QStringLiteral("''"));
            ListaPrecios.Unidad[k] = TextoFijo(Columnas(linea, 98, 4), 4);
            int16_t campos = 0;
            SepareCampos(linea, campos);
            ListaPrecios.Precio[k] = CamposValor[size_t(std::clamp<int>(campos, 1, MaxCampos))];
        }
    }
}

}  // namespace

void LeerListaDePrecios() {
    OperacionCancelada = false;
    const Edicion& e = EdicionActiva;
    if (e.Dravon || e.QW || e.Vastrel) return;
    if (e.Torvalle) return LeerItemsTorv();
    if (e.Curvane) return LeerItemsCurvane();
    if (e.Oxtal) return;
    if (e.Tesmar) return LeerItemsTesmar();
    if (e.SubCodigo > 0 && e.SubCodigo != 206) return LeerItemsRYW();
    LeerArchivoDePrecios(QStringLiteral("LISTA DE PRECIOS.TXT"), true);
}

void LeerItemsTorv() { LeerArchivoDePrecios(QStringLiteral("ITEMSTORV.TXT"), false); }
void LeerItemsCurvane() { LeerArchivoDePrecios(QStringLiteral("ITEMSCurvane.TXT"), false); }
void LeerItemsTesmar() { LeerArchivoDePrecios(QStringLiteral("ITEMSTesmar.TXT"), false); }
void LeerItemsRYW() { LeerArchivoDePrecios(QStringLiteral("ITEMSRYW.TXT"), false); }
void LeerItemsQW() { LeerArchivoDePrecios(QStringLiteral("ITEMSQW.TXT"), false); }

QString BuscarCodigoEnArchivoItems(const QString& referencia) {
    const bool comun = EdicionActiva.SubCodigo == 0 || EdicionActiva.SubCodigo == 206;
    const QString nombre = comun ? QStringLiteral("\\ITEMSRYWVimbre.TXT") : QStringLiteral("\\ITEMSRYW.TXT");
    QStringList lineas;
    const QString ruta = UnirRuta(CarpetaComunActual(), nombre);
    QString motivo;
    switch (LeerLineasDeArchivo(ruta, lineas, &motivo)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            return QString();
        case LecturaOpcional::Fallo:
            // Told here, and the operation stops: no code is not the same as a file that could not be read.
            MsgBox(MensajeNoSePudoLeer(ruta, motivo));
            OperacionCancelada = true;
            return QString();
    }
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        if (lineas[i].trimmed().isEmpty()) continue;
        QString linea = lineas[i];
        linea.replace(QLatin1Char('\t'), QLatin1Char(' '));
        if (Columnas(linea, 8, 50).trimmed() == referencia) return Columnas(linea, 1, 7).trimmed();
    }
    return QString();
}
