/*
 * Reads another schedule file record by record through the shared reader, either only to list its
 * element names or to import the marked ones. Both paths open the file, check it whole, and then
 * pass the header records, the bar table and the mesh table by their counts before walking the
 * elements. Each element is a name record, a line-count record and that many lines. The import
 * loads the file's bar and mesh tables into the schedule tables and analyses the lines under the
 * file's own drawing preferences. It gathers the chosen elements in memory and appends them only
 * after the file has been closed without error.
 */
#include "elementos/ImportarElementos.h"

#include "archivos/ArchivoCartilla.h"
#include "archivos/MallaSimilar.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "archivos/SesionDeListas.h"
#include "catalogos/Barras.h"
#include "entorno/Compartido.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

namespace {

// The count in the first field of a record (the checked file keeps it within its table).
int Cuenta(const QString& registro) {
    // SepareCampos fills the shared CamposValor, and field 1 is the count, truncated by Int.
    int16_t n = 0;
    SepareCampos(registro, n);
    return int(Int(CamposValor[1]));
}

// Opens the file and checks it whole; the reader stands at record 2.
bool AbrirYRevisar(const QString& ruta) {
    if (!AbrirArchivoCartillaLectura(ruta)) return false;
    // Record 1 must carry the format mark; any other file is closed and refused, with its path in
    // the message.
    if (!LeerRegistro().contains(MarcaFormatoCartilla)) {
        CerrarArchivoCartilla();
        MsgBox(QStringLiteral("El archivo ") + ruta +
               QStringLiteral(" no es una cartilla que pueda importarse por elementos"));
        return false;
    }
    if (!RevisarCartillaAbierta()) {
        CerrarArchivoCartilla();
        return false;
    }
    return true;
}

// Reads and discards n records; zero or a negative n reads nothing.
void Saltar(int n) {
    for (int i = 0; i < n; ++i) LeerRegistro();
}

struct Importado {
    QString Nombre;
    QStringList Lineas;
};

}  // namespace

bool LeerNombresElementosImportar(const QString& ruta, QStringList& nombres) {
    nombres.clear();
    if (!AbrirYRevisar(ruta)) return false;
    Saltar(9);  // records 2 to 10
    // The bar table and then the mesh table are each a count record followed by that many records.
    Saltar(Cuenta(LeerRegistro()));
    Saltar(Cuenta(LeerRegistro()));
    const int elementos = Cuenta(LeerRegistro());
    for (int e = 1; e <= elementos; ++e) {
        nombres << LeerRegistro();
        Saltar(Cuenta(LeerRegistro()));
    }
    CerrarArchivoCartilla();
    return true;
}

bool ImporteElementosSeleccionados(const QString& ruta, const std::vector<bool>& marcas) {
    HayError = 0;
    if (!AbrirYRevisar(ruta)) {
        HayError = -1;
        return false;
    }
    // Record 2 holds the drawing preferences that are applied further down.
    const QString preferencias = LeerRegistro();
    Saltar(8);  // records 3 to 10
    const int barras = Cuenta(LeerRegistro());
    NumeroBarrasCartilla = int16_t(barras);
    for (int i = 1; i <= barras; ++i) LeerRenglonBarra(BarrasCartilla[size_t(i)], LeerRegistro());
    const int mallas = Cuenta(LeerRegistro());
    NumeroMallasCartilla = int16_t(mallas);
    // Every mesh slot is emptied first so that none left from the previous schedule remain beyond
    // the file's count; each mesh is read into Mallas[0] and then copied into its slot.
    for (TipoMalla& m : MallasCartilla) VaciarRegistroMalla(m);
    for (int i = 1; i <= mallas; ++i) {
        LeerRenglonMalla(0, LeerRegistro(), 0, -1);
        MallasCartilla[size_t(i)] = Mallas[0];
    }
    // The file's lines are analysed with its own drawing preferences.
    const TipoPreferenciasDibujo guardadas = PreferenciasDibujo;
    PreferenciasDibujosDeLinea(preferencias);
    // Every exit from here on passes through terminar, so the preferences are restored and the
    // file closed on success and on each failure.
    auto terminar = [&](bool resultado) {
        PreferenciasDibujo = guardadas;
        CerrarArchivoCartilla();
        if (!resultado) HayError = -1;
        return resultado;
    };

    // The chosen elements are gathered first; the open schedule changes only when all of them fit.
    std::vector<Importado> nuevos;
    const int elementos = Cuenta(LeerRegistro());
    for (int e = 1; e <= elementos; ++e) {
        // Missing marks count as not chosen; the lines of an unchosen element are still read past
        // so that the reader stays on record boundaries.
        const bool elegido = size_t(e - 1) < marcas.size() && marcas[size_t(e - 1)];
        const QString nombre = LeerRegistro();
        const int lineas = Cuenta(LeerRegistro());
        if (!elegido) {
            Saltar(lineas);
            continue;
        }
        // Pending elements count too: with n open and k gathered, the next chosen element is
        // refused when n + k + 1 exceeds MaxElementos.
        if (NumeroElementos[0] + int(nuevos.size()) + 1 > MaxElementos) {
            MsgBox(QStringLiteral("Al importar se excede el máximo número de elementos"));
            return terminar(false);
        }
        Importado nuevo{nombre, {}};
        for (int i = 1; i <= lineas; ++i) {
            const QString escrita = LeerRegistro();
            // On a failed match, BuscarMallaSimilar leaves HayError set and its returned text is
            // the message shown.
            const QString linea = BuscarMallaSimilar(escrita);
            if (HayError != 0) {
                MsgBox(linea);
                return terminar(false);
            }
            QString salida;
            int16_t columna = -1;
            // A line that passes is stored as FormatearLinea's form of the matched text.
            if (AnalizarLinea(linea, 0, 0, salida, columna, 0) == QLatin1String("BIEN"))
                nuevo.Lineas << FormatearLinea(linea, 0, 0);
            else
                nuevo.Lineas << escrita;  // kept whole: never cut down to its quantity
        }
        nuevos.push_back(nuevo);
    }
    // The file is closed before anything in the schedule is changed.
    terminar(true);

    // User groups are zeroed up to the clamped count, and the print group is zeroed separately.
    const int grupos = std::clamp<int>(NumeroGrupos, 0, MaxGrupos);
    for (const Importado& n : nuevos) {
        QString nombre = n.Nombre;
        while (NombreElementoRepetido(nombre, 0)) nombre += QLatin1Char('?');
        const int16_t e = int16_t(NumeroElementos[0] + 1);
        ElementoCartilla& el = Elementos(0, e);
        // The slot is reset so that no lines or fields from an earlier use remain.
        el = ElementoCartilla();
        el.Nombre = nombre;
        el.Cantidad = 1;
        el.NumeroLineas = int16_t(n.Lineas.size());
        for (int i = 1; i <= n.Lineas.size(); ++i) el.Lineas[size_t(i)] = n.Lineas[i - 1];
        for (int g = 1; g <= grupos; ++g) Grupos[size_t(g)].Cantidad[size_t(e)] = 0;
        Grupos[GrupoImpresion].Cantidad[size_t(e)] = 0;
        NumeroElementos[0] = e;
    }
    // The schedule is marked as changed only when something was added.
    if (!nuevos.empty()) CambiosSinGuardar = true;
    return true;
}

void QuitarPrimerElementoVacioImportado() {
    // Only the first element is removed, and only when it has no lines; a later empty element
    // stays.
    if (NumeroElementos[0] >= 1 && Elementos(0, 1).NumeroLineas == 0) EliminarElemento(1);
}
