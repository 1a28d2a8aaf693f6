#include "catalogos/Clientes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <utility>

#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/Terminar.h"
#include "plataforma/TextoVB.h"

std::vector<DatosGenerales> Clientes(1);
int32_t NumeroClientes = 0;
int EsperaCandadoClientes = 10000;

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

// Reads the customers file into a table without any message. `motivo` (when given) tells why a file
// that exists, or a path the system could not look at, could not be read: such a file is never taken
// for a missing one, which a save would write anew with only the customers in memory.
Lectura LeerArchivoClientes(const QString& ruta, std::vector<DatosGenerales>& tabla, int32_t& numero,
                            QString* motivo = nullptr) {
    numero = 0;
    QStringList lineas;
    switch (LeerLineasDeArchivo(ruta, lineas, motivo)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            tabla.assign(21, DatosGenerales{});
            return Lectura::NoExiste;
        case LecturaOpcional::Fallo:
            tabla.assign(21, DatosGenerales{});
            return Lectura::Ilegible;
    }
    // Every line is kept, however many there are: a file with more customers than the usual table
    // holds must not lose the last ones when it is written back.
    tabla.assign(static_cast<size_t>(lineas.size()) + 21, DatosGenerales{});
    for (const QString& linea : lineas) {
        LineaLeida = linea;
        int16_t n = 0;
        SepareCampos(LineaLeida, n, 0);
        DatosGenerales& c = tabla[static_cast<size_t>(++numero)];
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
    tabla.resize(static_cast<size_t>(numero) + 21);
    return Lectura::Leido;
}

Lectura CargarClientes(const QString& ruta, QString* motivo = nullptr) {
    return LeerArchivoClientes(ruta, Clientes, NumeroClientes, motivo);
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

// The index of the record that a customer with these keys replaces (PosicionCliente's rule: an empty
// work number stands for the first record of the tax identifier); 0 when none.
int32_t PosicionEn(const std::vector<DatosGenerales>& tabla, int32_t numero, const QString& nit, const QString& obra) {
    for (int32_t i = 1; i <= numero; ++i) {
        const DatosGenerales& c = tabla[static_cast<size_t>(i)];
        if (c.Nit == nit && (obra.isEmpty() || c.NumeroObra == obra)) return i;
    }
    return 0;
}

// The stored line of that record in a table, or none.
std::optional<QString> LineaEn(const std::vector<DatosGenerales>& tabla, int32_t numero, const DatosGenerales& cliente) {
    const int32_t p = PosicionEn(tabla, numero, cliente.Nit, cliente.NumeroObra);
    if (p <= 0) return std::nullopt;
    return LineaCliente(tabla[static_cast<size_t>(p)]);
}

bool MismasClaves(const DatosGenerales& a, const DatosGenerales& b) {
    return a.Nit == b.Nit && a.NumeroObra == b.NumeroObra;
}

// Customers saved in this run that have not reached their file yet (the lock was held by another
// installation, the file could not be read or written), one per customer and work, with the file
// each belongs to and that customer's line in the file as this program read it before the change.
// Every save and every read reloads the file; a kept customer is put back into the table and written
// with the next save to that file that succeeds, but only while the file still holds the line read
// before the change: when another installation changed that customer meanwhile, the file's record
// stays and the user is told that the change was not saved.
struct ClienteSinGuardar {
    QString ruta;     // as stored
    QString archivo;  // on disk
    DatosGenerales cliente;
    std::optional<QString> leido;  // none: the file had no such customer
};
std::vector<ClienteSinGuardar> ClientesSinGuardar;

void RecordarSinGuardar(const QString& ruta, const QString& archivo, const DatosGenerales& cliente,
                        const std::optional<QString>& leido) {
    AntesDeTerminar(GuardarClientesPendientes);
    for (ClienteSinGuardar& s : ClientesSinGuardar) {
        if (s.archivo == archivo && MismasClaves(s.cliente, cliente)) {
            // A later change of the same customer: what was read before the first one still counts.
            s.cliente = cliente;
            return;
        }
    }
    ClientesSinGuardar.push_back({ruta, archivo, cliente, leido});
}

QString NombreDeCliente(const DatosGenerales& c) {
    QString nombre = c.Nit.trimmed();
    if (!c.NombreCliente.trimmed().isEmpty()) nombre += QStringLiteral("  ") + c.NombreCliente.trimmed();
    if (!c.NumeroObra.trimmed().isEmpty()) nombre += QStringLiteral("  obra ") + c.NumeroObra.trimmed();
    return nombre;
}

// Puts the kept customers of the file into the table just read from it. With `decidir` (the file is
// about to be written under its lock), a kept customer that another installation changed meanwhile is
// given up and named in `cambiados`; without it (a read), it only stays out of the table. The kept
// customer with the keys of `salvo` (the one being saved now) is left as it is.
void PonerSinGuardarEnTabla(const QString& archivo, bool decidir, QStringList* cambiados = nullptr,
                            const DatosGenerales* salvo = nullptr) {
    std::vector<DatosGenerales> poner;
    for (auto it = ClientesSinGuardar.begin(); it != ClientesSinGuardar.end();) {
        if (it->archivo != archivo || (salvo && MismasClaves(it->cliente, *salvo))) {
            ++it;
            continue;
        }
        if (LineaEn(Clientes, NumeroClientes, it->cliente) != it->leido) {
            if (decidir) {
                if (cambiados) *cambiados << NombreDeCliente(it->cliente);
                it = ClientesSinGuardar.erase(it);
                continue;
            }
        } else {
            poner.push_back(it->cliente);
        }
        ++it;
    }
    // Compared on the file as read, then put in: one kept customer never stands for another's line.
    for (const DatosGenerales& c : poner) PonerEnTabla(c);
}

void AvisarCambiados(const QStringList& cambiados) {
    if (cambiados.isEmpty()) return;
    MsgBox(QStringLiteral("Otro usuario cambió en el archivo de clientes estos clientes mientras no se podían "
                          "guardar; se conserva lo que tiene el archivo y estos cambios no fueron guardados:\r") +
               cambiados.join(QLatin1Char('\r')),
           vbExclamation);
}

// Rewrites the customers file under its lock on its current content, with the kept customers of that
// file and `cliente` (when given). False when the lock could not be taken or the file could not be
// read or written; the previous file is then left as it was and `motivo` says why (the lock's reason
// or the system's). Shows nothing: the callers speak once the lock is released.
bool EscribirClientes(const QString& ruta, const QString& local, const DatosGenerales* cliente, QStringList& cambiados,
                      QString& motivo) {
    motivo.clear();
    CandadoArchivo candado(local, EsperaCandadoClientes);
    if (!candado.Tomado()) {
        // Without the lock the file is left alone; the customer is kept in memory.
        motivo = candado.Motivo();
        if (cliente) PonerEnTabla(*cliente);
        return false;
    }
    // Other installations may have added customers since this one read the file.
    std::vector<DatosGenerales> anteriores = Clientes;
    const int32_t numeroAnterior = NumeroClientes;
    if (CargarClientes(ruta, &motivo) == Lectura::Ilegible) {
        // A file that exists but cannot be read is never replaced by the customers in memory.
        Clientes = std::move(anteriores);
        NumeroClientes = numeroAnterior;
        if (cliente) PonerEnTabla(*cliente);
        return false;
    }
    // A change saved now supersedes the one of the same customer kept from before.
    PonerSinGuardarEnTabla(local, true, &cambiados, cliente);
    if (cliente) PonerEnTabla(*cliente);
    QString texto;
    for (int32_t i = 1; i <= NumeroClientes; ++i)
        texto += LineaCliente(Clientes[static_cast<size_t>(i)]) + QStringLiteral("\r\n");
    if (!ReemplazarArchivo(local, HaciaWindows1252(texto), &motivo)) return false;
    std::erase_if(ClientesSinGuardar, [&local](const ClienteSinGuardar& s) { return s.archivo == local; });
    return true;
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
    // The empty file is made only where surely none is: an existing one is never touched.
    if (EdicionCreaArchivoClientes() && HallarSinMayusculas(ruta) == Hallazgo::NoExiste)
        CrearArchivoVacio(RutaLocal(ruta));
    QString motivo;
    const Lectura lectura = CargarClientes(ruta, &motivo);
    PonerSinGuardarEnTabla(RutaEnDisco(ruta), false);
    if (lectura == Lectura::Ilegible) {
        // A file that is there is never called missing, and its customers are not shown as none.
        MsgBox(MensajeNoSePudoLeer(ruta, motivo), vbOKOnly, QString());
    } else if (lectura != Lectura::Leido && !EdicionActiva.Torvalle) {
        MsgBox(QStringLiteral("el archivo  ") + ruta + QStringLiteral("  No existe, debe configurar el programa"),
               vbOKOnly, QString());
    }
}

bool GuardarCliente(const DatosGenerales& cliente, QString* motivo) {
    CompletarCarpetaBodega();
    const QString ruta = RutaArchivoClientes();
    const QString local = RutaEnDisco(ruta);
    // What this program read of the customer before the change: the table's record, else the file's
    // (the table is empty when it was not read, or the customer is new to it).
    std::optional<QString> leido = LineaEn(Clientes, NumeroClientes, cliente);
    if (!leido) {
        std::vector<DatosGenerales> tabla;
        int32_t numero = 0;
        LeerArchivoClientes(ruta, tabla, numero);
        leido = LineaEn(tabla, numero, cliente);
    }
    QStringList cambiados;
    QString porQue;
    const bool guardado = EscribirClientes(ruta, local, &cliente, cambiados, porQue);
    if (!guardado) RecordarSinGuardar(ruta, local, cliente, leido);
    if (motivo) *motivo = guardado ? QString() : porQue;
    AvisarCambiados(cambiados);
    return guardado;
}

void GuardarClientesPendientes() {
    if (ClientesSinGuardar.empty()) return;
    QStringList archivos;
    for (const ClienteSinGuardar& s : ClientesSinGuardar)
        if (!archivos.contains(s.archivo)) archivos << s.archivo;
    QStringList cambiados;
    QStringList rutas, motivos;  // of each file, as this last attempt left it
    for (const QString& archivo : archivos) {
        QString ruta;
        for (const ClienteSinGuardar& s : ClientesSinGuardar)
            if (s.archivo == archivo) ruta = s.ruta;
        QString motivo;
        EscribirClientes(ruta, archivo, nullptr, cambiados, motivo);
        rutas << ruta;
        motivos << motivo;
    }
    AvisarCambiados(cambiados);
    if (ClientesSinGuardar.empty()) return;
    // The customers of each file that still could not be written, followed by the reason; the reason
    // names its file when customers of more than one file are left.
    std::vector<std::pair<qsizetype, QStringList>> grupos;  // the file's index, the customers' names
    for (qsizetype k = 0; k < archivos.size(); ++k) {
        QStringList nombres;
        for (const ClienteSinGuardar& s : ClientesSinGuardar)
            if (s.archivo == archivos[k]) nombres << NombreDeCliente(s.cliente);
        if (!nombres.isEmpty()) grupos.emplace_back(k, nombres);
    }
    QStringList lineas;
    for (const auto& [k, nombres] : grupos) {
        lineas << nombres;
        if (!motivos[k].isEmpty())
            lineas << (grupos.size() > 1 ? rutas[k] + QStringLiteral(": ") + motivos[k] : motivos[k]);
    }
    MsgBox(QStringLiteral("No fue posible guardar estos clientes en el archivo de clientes:\r") +
               lineas.join(QLatin1Char('\r')),
           vbExclamation);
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
