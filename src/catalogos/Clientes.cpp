#include "catalogos/Clientes.h"

#include <QFile>
#include <algorithm>

#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

std::vector<DatosGenerales> Clientes(1);
int32_t NumeroClientes = 0;

namespace {

QString Citado(const QString& texto) {
    return QStringLiteral("\"") + TextoEntreComillas(texto) + QStringLiteral("\"");
}

struct ArchivoClientes {
    QString nombre;
    bool carpetaComun = false;  // common-data folder of the centre, else the warehouse folder
    bool crear = true;          // created empty when missing
};

// The file of each edition. Where an edition once read one file and wrote another (Ulmeta: two
// names; Vimbre and Brontal: two folders), both reading and writing use the file that is read, so a
// saved customer is found again.
ArchivoClientes ArchivoDeLaEdicion() {
    const Edicion& e = EdicionActiva;
    if (e.Quillon) return {QStringLiteral("CLIENTESQuillon.TXT"), false, false};
    if (e.Ulmeta) return {QStringLiteral("CLIENTESUlmeta.TXT"), false, false};
    if (e.Vastrel) return {QStringLiteral("CLIENTESVastrel.TXT"), true, true};
    if (e.Vimbre) return {QStringLiteral("CLIENTESRYWVimbre.TXT"), true, true};
    if (e.Brontal) return {QStringLiteral("CLIENTESBrontal.TXT"), true, true};
    if (e.Marbeta) return {QStringLiteral("CLIENTESMaBe.TXT"), false, true};
    if (e.Pellux) return {QStringLiteral("CLIENTESPellux.TXT"), false, true};
    if (e.Ostrine) return {QStringLiteral("CLIENTESOstrine.TXT"), false, true};
    if (e.Torvalle) return {QStringLiteral("CLIENTESTorv.TXT"), true, true};
    if (e.Curvane) return {QStringLiteral("CLIENTESCurvane.TXT"), true, true};
    if (e.Oxtal) return {QStringLiteral("CLIENTESOxtal.TXT"), true, true};
    if (e.QW) return {QStringLiteral("CLIENTESQW.TXT"), true, true};
    if (e.Tesmar) return {QStringLiteral("CLIENTESTesmar.TXT"), true, true};
    if (e.Halvern) return {QStringLiteral("CLIENTESHalvern.TXT"), false, true};
    if (e.Dravon) return {QStringLiteral("CLIENTESDravon.TXT"), false, true};
    if (e.Quenzel) return {QStringLiteral("CLIENTESQuenzel.TXT"), false, true};
    if (e.Krastel) return {QStringLiteral("CLIENTESKrastel.TXT"), false, true};
    return {QStringLiteral("CLIENTESkestra.TXT"), false, true};
}

// An empty warehouse folder of the current warehouse and centre becomes the program folder.
void CompletarCarpetaBodega() {
    QString& carpeta = CarpetaBodegaActual();
    if (carpeta.isEmpty()) carpeta = CarpetaPrograma();
}

// Local path of a stored path: the existing file found without regard to letter case, else the
// path as it would be created.
QString RutaEnDisco(const QString& almacenada) {
    const QString existente = BuscarSinMayusculas(RutaLocal(almacenada));
    return existente.isEmpty() ? RutaLocal(almacenada) : existente;
}

enum class Lectura { Leido, NoExiste, Ilegible };

// Reads the customers file into the table without any message.
Lectura CargarClientes(const QString& ruta) {
    NumeroClientes = 0;
    QStringList lineas;
    const bool existe = ExisteArchivo(RutaLocal(ruta));
    if (!existe || !LeerLineasDeArchivo(RutaEnDisco(ruta), lineas)) {
        Clientes.assign(21, DatosGenerales{});
        return existe ? Lectura::Ilegible : Lectura::NoExiste;
    }
    // Every line is kept, however many there are: a file with more customers than the usual table
    // holds must not lose the last ones when it is written back.
    Clientes.assign(static_cast<size_t>(lineas.size()) + 21, DatosGenerales{});
    for (const QString& linea : lineas) {
        LineaLeida = linea;
        int16_t n = 0;
        SepareCampos(LineaLeida, n, 0);
        DatosGenerales& c = Clientes[static_cast<size_t>(++NumeroClientes)];
        c.Nit = CamposTexto[1];
        c.NombreCliente = CamposTexto[2];
        c.TelefonoOficina = CamposTexto[3];
        c.NumeroObra = CamposTexto[4];
        c.NombreObra = CamposTexto[5];
        c.DireccionObra = CamposTexto[6];
        c.TelefonoObra = CamposTexto[7];
        c.DireccionOficina = CamposTexto[8];
        c.DireccionFacturacion = CamposTexto[9];
        c.Email = CamposTexto[10];
        c.PedidoPor = CamposTexto[11];
        c.DigitadoPor = CamposTexto[12];
        c.VendidoPor = CamposTexto[13];
        if (CLng(CamposValor[14]) > 20) {
            c.Numero1 = -1;
            c.Numero2 = 0;
        } else {
            c.Numero1 = CInt(CamposValor[14]);
            c.Numero2 = CInt(CamposValor[15]);
        }
        c.Nota = CamposTexto[17];
        // Fields 18 to 21 go back where the customer line takes them from.
        c.TextoLibre1 = CamposTexto[18];
        c.TextoLibre2 = CamposTexto[19];
        c.NombreCartilla = CamposTexto[20];
        c.Referencia = CamposTexto[21];
    }
    Clientes.resize(static_cast<size_t>(NumeroClientes) + 21);
    return Lectura::Leido;
}

// Creates an empty customers file unless one exists; an existing file is never touched, even when
// another installation creates it at the same moment.
void CrearArchivoVacio(const QString& local) {
    QFile archivo(local);
    if (archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) archivo.close();
}

bool Antes(const DatosGenerales& a, const DatosGenerales& b) {
    // Character-code order of Nit, then of NumeroObra.
    if (a.Nit != b.Nit) return QString::compare(a.Nit, b.Nit, Qt::CaseSensitive) < 0;
    return QString::compare(a.NumeroObra, b.NumeroObra, Qt::CaseSensitive) < 0;
}

// A known customer (same keys) is replaced as a whole; a new one is inserted at its sorted place.
void PonerEnTabla(const DatosGenerales& cliente) {
    const int32_t p = PosicionCliente(cliente.Nit, cliente.NumeroObra);
    if (p > 0) {
        Clientes[static_cast<size_t>(p)] = cliente;
        return;
    }
    int32_t i = 1;
    while (i <= NumeroClientes && !Antes(cliente, Clientes[static_cast<size_t>(i)])) ++i;
    if (static_cast<size_t>(NumeroClientes) + 2 > Clientes.size())
        Clientes.resize(static_cast<size_t>(NumeroClientes) + 21);
    ++NumeroClientes;
    for (int32_t j = NumeroClientes; j > i; --j)
        Clientes[static_cast<size_t>(j)] = Clientes[static_cast<size_t>(j - 1)];
    Clientes[static_cast<size_t>(i)] = cliente;
}

// Customers saved in this run that have not reached their file yet (the lock was held by another
// installation, the file could not be read or written), with the file each belongs to. Every save
// and every read reloads the file, so they are put back into the table and written with the next
// save to that file that succeeds.
struct ClienteSinGuardar {
    QString archivo;
    DatosGenerales cliente;
};
std::vector<ClienteSinGuardar> ClientesSinGuardar;

void RecordarSinGuardar(const QString& archivo, const DatosGenerales& cliente) {
    for (ClienteSinGuardar& s : ClientesSinGuardar) {
        if (s.archivo == archivo && s.cliente.Nit == cliente.Nit && s.cliente.NumeroObra == cliente.NumeroObra) {
            s.cliente = cliente;
            return;
        }
    }
    ClientesSinGuardar.push_back({archivo, cliente});
}

void PonerSinGuardarEnTabla(const QString& archivo) {
    for (const ClienteSinGuardar& s : ClientesSinGuardar)
        if (s.archivo == archivo) PonerEnTabla(s.cliente);
}

// Leading and trailing blanks removed (only blanks, as the stored texts are trimmed).
QString SinBlancos(const QString& texto) {
    qsizetype a = 0, b = texto.size();
    while (a < b && texto[a] == QLatin1Char(' ')) ++a;
    while (b > a && texto[b - 1] == QLatin1Char(' ')) --b;
    return texto.mid(a, b - a);
}

}  // namespace

QString LineaCliente(const DatosGenerales& c) {
    const QString campos[21] = {c.Nit,
                                c.NombreCliente,
                                c.TelefonoOficina,
                                c.NumeroObra,
                                c.NombreObra,
                                c.DireccionObra,
                                c.TelefonoObra,
                                c.DireccionOficina,
                                c.DireccionFacturacion,
                                c.Email,
                                c.PedidoPor,
                                c.DigitadoPor,
                                c.VendidoPor,
                                QStringLiteral("B"),
                                QStringLiteral("SB"),
                                QStringLiteral("sb2"),
                                c.Nota,
                                c.TextoLibre1,
                                c.TextoLibre2,
                                c.NombreCartilla,
                                c.Referencia};
    QString linea;
    for (const QString& campo : campos) linea += Citado(campo) + QStringLiteral("   ");
    return linea;
}

bool EdicionCreaArchivoClientes() {
    return ArchivoDeLaEdicion().crear;
}

QString RutaArchivoClientes() {
    const ArchivoClientes archivo = ArchivoDeLaEdicion();
    const int centro = std::clamp<int>(CentroActual, 0, MaxCentros);
    QString carpeta = archivo.carpetaComun ? CarpetaDatosComunes[static_cast<size_t>(centro)] : CarpetaBodegaActual();
    // A folder that is not configured never sends the file to the root of the disk.
    if (carpeta.isEmpty()) carpeta = CarpetaPrograma();
    return carpeta + QStringLiteral("\\") + archivo.nombre;
}

void LeerClientes() {
    if (EdicionActiva.General()) CompletarCarpetaBodega();
    const QString ruta = RutaArchivoClientes();
    if (EdicionCreaArchivoClientes() && !ExisteArchivo(RutaLocal(ruta))) CrearArchivoVacio(RutaLocal(ruta));
    const Lectura lectura = CargarClientes(ruta);
    PonerSinGuardarEnTabla(RutaEnDisco(ruta));
    if (lectura != Lectura::Leido && !EdicionActiva.Torvalle) {
        MsgBox(QStringLiteral("el archivo  ") + ruta + QStringLiteral("  No existe, debe configurar el programa"),
               vbOKOnly, QString());
    }
}

bool GuardarCliente(const DatosGenerales& cliente) {
    CompletarCarpetaBodega();
    const QString ruta = RutaArchivoClientes();
    const QString local = RutaEnDisco(ruta);
    RecordarSinGuardar(local, cliente);
    CandadoArchivo candado(local);
    if (!candado.Tomado()) {
        // Without the lock the file is left alone; the customer is kept in memory.
        PonerEnTabla(cliente);
        return false;
    }
    // Other installations may have added customers since this one read the file.
    std::vector<DatosGenerales> anteriores = Clientes;
    const int32_t numeroAnterior = NumeroClientes;
    if (CargarClientes(ruta) == Lectura::Ilegible) {
        // A file that exists but cannot be read is never replaced by the customers in memory.
        Clientes = std::move(anteriores);
        NumeroClientes = numeroAnterior;
        PonerEnTabla(cliente);
        return false;
    }
    PonerSinGuardarEnTabla(local);
    QString texto;
    for (int32_t i = 1; i <= NumeroClientes; ++i)
        texto += LineaCliente(Clientes[static_cast<size_t>(i)]) + QStringLiteral("\r\n");
    if (!ReemplazarArchivo(local, HaciaWindows1252(texto))) return false;
    std::erase_if(ClientesSinGuardar, [&local](const ClienteSinGuardar& s) { return s.archivo == local; });
    return true;
}

int32_t PosicionCliente(const QString& nit, const QString& obra) {
    if (NumeroClientes < 1) return 0;
    for (int32_t i = 1; i <= NumeroClientes; ++i) {
        const DatosGenerales& c = Clientes[static_cast<size_t>(i)];
        if (c.Nit == nit && (obra.isEmpty() || c.NumeroObra == obra)) return i;
    }
    return 0;
}

QString BuscarClienteSegunInicio(const QString& texto) {
    const QString buscado = SinBlancos(texto);
    if (buscado.isEmpty()) return buscado;
    for (int32_t i = 1; i <= NumeroClientes; ++i) {
        const QString nit = SinBlancos(Clientes[static_cast<size_t>(i)].Nit);
        if (nit.startsWith(buscado, Qt::CaseSensitive)) return nit;
    }
    return buscado;
}
