/*
 * Keeps the 21 production banks. Each bank has a name, two measures, and three slots, and each
 * slot holds a schedule number, its colour and its display text. LeerBancos fills the banks from
 * ArchivoBancos.dat in the current warehouse's folder, falling back to BancoPorOmision for the
 * whole table or for each bank past the file's end. Every bank read from the file then has its
 * texts rebuilt by ActualizarTextosBanco, which asks TextoFechaCartilla for each filled slot.
 * ColorDeCartilla searches all banks for a schedule's colour.
 */
#include "archivos/Bancos.h"

#include <QDate>

#include "cartilla/PedidosYCargues.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

std::array<BancoProduccion, NumeroBancos> BancosProduccion;

namespace {

// Red is the low byte, so (255, 153, 0) gives 255 + 256 × 153, which is 39423.
int32_t Rgb(int rojo, int verde, int azul) {
    return rojo + 256 * verde + 65536 * azul;
}

}  // namespace

// An index outside the table gives a bank with default members. Banks 0..6 get 20/12, 7..13 get
// 10/9, and 14..20 get 5/6. All three slots share one colour, and the names count from 1.
BancoProduccion BancoPorOmision(int i) {
    static const int colores[NumeroBancos][3] = {
        {0, 0, 102},   {0, 102, 51},  {102, 51, 51},  {153, 51, 102},  {153, 0, 153},   {255, 153, 0}, {204, 0, 0},
        {0, 51, 153},  {0, 153, 102}, {156, 102, 51}, {204, 51, 153},  {204, 102, 204}, {255, 204, 0}, {255, 0, 0},
        {0, 255, 255}, {0, 255, 0},   {204, 153, 51}, {255, 153, 153}, {255, 153, 255}, {255, 255, 0}, {255, 204, 204},
    };
    BancoProduccion b;
    if (i < 0 || i >= NumeroBancos) return b;
    b.Nombre = QStringLiteral("Banco N") + QString::number(i + 1);
    if (i <= 6) {
        b.Medida1 = 20;
        b.Medida2 = 12;
    } else if (i <= 13) {
        b.Medida1 = 10;
        b.Medida2 = 9;
    } else {
        b.Medida1 = 5;
        b.Medida2 = 6;
    }
    const int32_t color = Rgb(colores[i][0], colores[i][1], colores[i][2]);
    for (int k = 1; k <= 3; ++k) b.Color[static_cast<size_t>(k)] = color;
    return b;
}

void LeerBancos(int32_t cartillaActual) {
    const QString ruta = CarpetaBodegaActual() + QStringLiteral("\\ArchivoBancos.dat");
    LectorTexto archivo;
    const LecturaOpcional lectura = archivo.Abrir(ruta);
    if (lectura != LecturaOpcional::Leido) {
        // The defaults stand in, but a file that is there and could not be read is told with its
        // reason rather than passed over as a missing one.
        if (lectura == LecturaOpcional::Fallo) MsgBox(MensajeNoSePudoLeer(ruta, archivo.Motivo()));
        for (int i = 0; i < NumeroBancos; ++i) BancosProduccion[static_cast<size_t>(i)] = BancoPorOmision(i);
        return;
    }
    for (int i = 0; i < NumeroBancos; ++i) {
        BancoProduccion& b = BancosProduccion[static_cast<size_t>(i)];
        if (archivo.FinDeArchivo()) {
            // A file that stops early: the banks it does not hold are the defaults.
            b = BancoPorOmision(i);
            continue;
        }
        // Cleared first, so no member of the bank's previous contents survives what the file does
        // not set.
        b = BancoProduccion{};
        // The file stores the second measure before the first.
        b.Medida2 = static_cast<float>(archivo.LeerNumero());
        b.Medida1 = static_cast<float>(archivo.LeerNumero());
        for (int k = 1; k <= 3; ++k) b.Color[static_cast<size_t>(k)] = CLng(archivo.LeerNumero());
        b.Nombre = archivo.LeerCampo();
        for (int k = 1; k <= 3; ++k) b.Cartilla[static_cast<size_t>(k)] = CLng(archivo.LeerNumero());
        // Only banks read from the file pass through here. Banks taken from the defaults keep
        // their texts as BancoPorOmision made them.
        ActualizarTextosBanco(static_cast<int16_t>(i), cartillaActual);
    }
}

// The banks and slots are searched in order, and the first match gives the colour. A schedule
// found in no slot gives 0.
int32_t ColorDeCartilla(int32_t cartilla) {
    for (const BancoProduccion& b : BancosProduccion) {
        for (int k = 1; k <= 3; ++k) {
            if (b.Cartilla[static_cast<size_t>(k)] == cartilla) return b.Color[static_cast<size_t>(k)];
        }
    }
    return 0;
}

void ActualizarTextosBanco(int16_t banco, int32_t cartillaActual) {
    if (banco < 0 || banco >= NumeroBancos) return;
    BancoProduccion& b = BancosProduccion[static_cast<size_t>(banco)];
    for (size_t k = 1; k <= 3; ++k) {
        b.Texto[k].clear();
        // A slot whose text comes back empty is freed by setting its schedule to 0.
        if (b.Cartilla[k] != 0) {
            // The current schedule is asked with -1, so it keeps a text even with no orders or
            // loads.
            b.Texto[k] = TextoFechaCartilla(b.Cartilla[k], cartillaActual == b.Cartilla[k] ? -1 : 0);
            if (b.Texto[k].isEmpty()) b.Cartilla[k] = 0;
        }
    }
}

QString TextoFechaCartilla(int32_t cartilla, int16_t actual) {
    const QDate hoy = QDate::currentDate();
    const auto dia = static_cast<int16_t>(hoy.day());
    const auto mes = static_cast<int16_t>(hoy.month());
    const auto ano = static_cast<int16_t>(hoy.year() % 100);
    QString pedidos = ListarPedidosSinFecha(dia, mes, ano, cartilla);
    QString cargues = ListarCargues(dia, mes, ano, cartilla, 0, 0);
    // Empty only for a schedule that is not current and has neither orders nor loads. Otherwise a
    // missing list shows as " N/D ", so the text reads as number, pedidos and cargues.
    if (pedidos.isEmpty() && cargues.isEmpty() && actual == 0) return QString();
    if (pedidos.isEmpty()) pedidos = QStringLiteral(" N/D ");
    if (cargues.isEmpty()) cargues = QStringLiteral(" N/D ");
    return Str(cartilla) + QStringLiteral("  ") + pedidos + QStringLiteral(" ") + cargues;
}
