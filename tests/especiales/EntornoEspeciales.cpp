/*
 * Gives each joist, dowel-basket and pile test a temporary program folder with the connector,
 * joist, component, dowel and coil catalogue files deleted, so a test sees only the files it
 * writes. It also empties the joist, coil and dowel tables and element list 0. SetUp saves the
 * global bar catalogue, its count and BaseDePesos before clearing them, and TearDown puts them
 * back, so DefinirBarra may overwrite any bar slot during a test.
 */
#include "EntornoEspeciales.h"

#include <QDir>
#include <QStringList>

#include "cartilla/Cartilla.h"
#include "especiales/Joist.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"

void PruebaEspeciales::SetUp() {
    PruebaKestra::SetUp();
    programa = UsarCarpetaProgramaTemporal();
    for (const char* nombre :
         {"conectoresestandar.csv", "JoistSencillos.csv", "JoistCompuestos.csv", "COMPONENTES BASICOS.csv",
          "COMPONENTES JOIST.csv", "pasadores_pasajuntas.csv", "ChipaParaPilotes.csv"})
        BorrarArchivoPrograma(QString::fromLatin1(nombre));
    VaciarTablasJoist();
    NumeroChipas = 0;
    // One blank row stays while the count says the table is empty.
    PasadoresPasajuntas.assign(1, FilaPasador{});
    NumeroPasadoresPasajuntas = 0;
    barrasGuardadas_ = Barras;
    numeroBarrasGuardado_ = NumeroBarras;
    baseGuardada_ = BaseDePesos;
    // The bound is inclusive, so slots 0 to MaxBarras are all cleared.
    for (int k = 0; k <= MaxBarras; ++k) Barras[k] = TipoBarra{};
    NumeroBarras = 0;
    BaseDePesos = 0;
    NumeroElementos[0] = 0;
    Elementos.VaciarLista(0);
}

void PruebaEspeciales::TearDown() {
    Barras = barrasGuardadas_;
    NumeroBarras = numeroBarrasGuardado_;
    BaseDePesos = baseGuardada_;
    VaciarTablasJoist();
    NumeroChipas = 0;
    NumeroElementos[0] = 0;
    Elementos.VaciarLista(0);
    PruebaKestra::TearDown();
}

void PruebaEspeciales::EscribirArchivoPrograma(const QString& nombre, const QByteArray& contenido) {
    QFile f(programa + QLatin1Char('/') + nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

void PruebaEspeciales::BorrarArchivoPrograma(const QString& nombre) {
    QFile::remove(programa + QLatin1Char('/') + nombre);
}

void PruebaEspeciales::DefinirBarra(int k, const QStringList& nombres, float diametro, float w0, float w1) {
    TipoBarra& b = Barras[k];
    b = TipoBarra{};
    for (int i = 0; i < nombres.size() && i < 10; ++i) b.Nomenclatura[i + 1] = nombres[i];
    b.Diametro = diametro;
    b.W = {w0, w1};
    // The count only grows: setting bar 3 and then bar 1 leaves it at 3.
    if (NumeroBarras < k) NumeroBarras = static_cast<int16_t>(k);
}

void PonerElemento(int e, int32_t cantidad, const QStringList& lineas) {
    ElementoCartilla& el = Elementos(0, e);
    el.Nombre = QStringLiteral("E%1").arg(e);
    el.Cantidad = cantidad;
    el.NumeroLineas = static_cast<int16_t>(lineas.size());
    // Lines go to slots 1 to n, matching NumeroLineas.
    for (int i = 0; i < lineas.size(); ++i) el.Lineas[i + 1] = lineas[i];
    if (NumeroElementos[0] < e) NumeroElementos[0] = static_cast<int16_t>(e);
}
