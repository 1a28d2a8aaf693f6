// The bar-type catalogue as the user edits it: the record check, the sorts, the name rules, the
// standard lengths, capacity, deletion of used types and the save for all users.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <QFile>

#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "editores/EdicionBarras.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/Rutas.h"

namespace {

TipoBarra BarraValida(const QString& nombre, float diametro, float fy = 420) {
    TipoBarra b;
    b.Nomenclatura[1] = nombre;
    b.Diametro = diametro;
    b.Area = 71;
    b.W = {0.56f, 0.56f};
    b.L = 0.15f;
    b.U = 0.12f;
    b.G = 0.1f;
    b.Fy = fy;
    return b;
}

class EdicionBarrasPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        BarraEditada = 0;
        UltimaNomenclatura = 0;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
    static void Poner(std::initializer_list<TipoBarra> barras) {
        int16_t k = 0;
        for (const TipoBarra& b : barras) Barras[size_t(++k)] = b;
        NumeroBarras = k;
    }
    static QStringList Nombres() {
        QStringList n;
        for (int i = 1; i <= NumeroBarras; ++i) n << Barras[size_t(i)].Nomenclatura[1];
        return n;
    }
};

TEST_F(EdicionBarrasPrueba, ReglasDelRegistroEnSuOrden) {
    struct Caso {
        std::function<void(TipoBarra&)> cambio;
        const char* mensaje;
    } casos[] = {
        {[](TipoBarra&) {}, ""},
        {[](TipoBarra& b) { b.Diametro = 99.99f; }, ""},
        {[](TipoBarra& b) { b.Area = 0; }, "Area incorrecta"},
        {[](TipoBarra& b) { b.Area = 0; b.Diametro = 0; }, "Area incorrecta"},  // the first rule wins
        {[](TipoBarra& b) { b.Diametro = 100; }, "Diámetro en milímetros incorrecto"},
        {[](TipoBarra& b) { b.Diametro = -1; }, "Diámetro en milímetros incorrecto"},
        {[](TipoBarra& b) { b.Fy = 0; }, "Resistencia en Mpa incorrecta"},
        {[](TipoBarra& b) { b.U = 0; b.L = 0; }, "Gancho en U (180º) incorrecto"},
        {[](TipoBarra& b) { b.L = 0; }, "Gancho en L (90º) incorrecto"},
        {[](TipoBarra& b) { b.G = -0.1f; }, "Gancho para estribo incorrecto"},
        {[](TipoBarra& b) { b.W[0] = 0; }, "Masa en Kg no válida"},
        {[](TipoBarra& b) { b.W[1] = 0; }, "Masa en Kg no válida"},
        {[](TipoBarra& b) { b.Nomenclatura[1].clear(); }, "No hay nomenclatura"},
    };
    for (const Caso& c : casos) {
        TipoBarra b = BarraValida(QStringLiteral("#3"), 9.5f);
        c.cambio(b);
        EXPECT_EQ(ErrorDatosBarra(b), QString::fromUtf8(c.mensaje)) << c.mensaje;
    }
    // Scrap and reusable lengths count only where the bars are produced.
    TipoBarra b = BarraValida(QStringLiteral("#3"), 9.5f);
    EXPECT_EQ(ErrorDatosBarra(b), QString());
    EdicionActiva.EdicionProduccion = true;
    EXPECT_EQ(ErrorDatosBarra(b), QStringLiteral("La longitud de chatarra no puede ser menor o igual a cero"));
    b.Chatarra = 0.5f;
    b.Reutilizable = 0.5f;
    EXPECT_EQ(ErrorDatosBarra(b), QStringLiteral("La longitud reutizables debe ser mayor a la chatarra"));
    b.Reutilizable = 1;
    EXPECT_EQ(ErrorDatosBarra(b), QString());
}

// A library typed in the open dialog that is not there is said so, for opening and importing alike;
// the table and the library in use stay.
TEST_F(EdicionBarrasPrueba, UnaLibreriaQueNoEstaSeDice) {
    const QString ruta = CarpetaTemporal() + "/no esta.brr";
    Poner({BarraValida(QStringLiteral("3/8"), 9.5f)});
    ArchivoLibreriaBarras = CarpetaTemporal() + "/en uso.brr";
    for (const auto& abrir : {AbrirLibreriaDeBarras, ImportarLibreriaDeBarras}) {
        dialogos.Limpiar();
        dialogos.ResponderArchivo(ruta);
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(abrir());
        EXPECT_EQ(dialogos.Mostrados().last().texto, QStringLiteral("No se encontró el archivo ") + ruta);
        EXPECT_EQ(Nombres(), QStringList{"3/8"});
        EXPECT_EQ(ArchivoLibreriaBarras, CarpetaTemporal() + "/en uso.brr");
    }
}

TEST_F(EdicionBarrasPrueba, LosOrdenesDelCatalogo) {
    Poner({BarraValida(QStringLiteral("#3"), 9.5f, 420), BarraValida(QStringLiteral("#10"), 32, 280),
           BarraValida(QStringLiteral("a5"), 16, 520), BarraValida(QStringLiteral("A5"), 15.9f, 420)});
    OrdenarBarras(ClaveBarras::Nombre, true);
    // Character codes: "#1" before "#3", capitals before small letters.
    EXPECT_EQ(Nombres(), QStringList({"#10", "#3", "A5", "a5"}));
    // Slot 0 keeps a copy of the last record moved: "a5", exchanged last with "A5".
    EXPECT_EQ(Barras[0].Nomenclatura[1], QStringLiteral("a5"));
    OrdenarBarras(ClaveBarras::Nombre, false);
    EXPECT_EQ(Nombres(), QStringList({"a5", "A5", "#3", "#10"}));
    OrdenarBarras(ClaveBarras::Diametro, true);
    EXPECT_EQ(Nombres(), QStringList({"#3", "A5", "a5", "#10"}));
    OrdenarBarras(ClaveBarras::Diametro, true);
    EXPECT_EQ(Nombres(), QStringList({"#3", "A5", "a5", "#10"}));
    OrdenarBarras(ClaveBarras::Fy, false);
    EXPECT_EQ(Barras[1].Nomenclatura[1], QStringLiteral("a5"));
    EXPECT_EQ(Barras[4].Nomenclatura[1], QStringLiteral("#10"));
    // One type: nothing to exchange.
    Poner({BarraValida(QStringLiteral("#4"), 12.7f)});
    Barras[0] = TipoBarra();
    OrdenarBarras(ClaveBarras::Fy, true);
    EXPECT_EQ(Nombres(), QStringList({"#4"}));
    EXPECT_TRUE(Barras[0].Nomenclatura[1].isEmpty());
}

TEST_F(EdicionBarrasPrueba, ReglasDeLosNombres) {
    Poner({BarraValida(QStringLiteral("#3"), 9.5f), BarraValida(QStringLiteral("#4"), 12.7f)});
    Barras[1].Nomenclatura[2] = QStringLiteral("3/8");
    Barras[1].Nomenclatura[5] = QStringLiteral("N10");
    Barras[2].Nomenclatura[2] = QStringLiteral("1/2");
    BarraEditada = 1;
    Barras[0] = Barras[1];
    // A line of the open schedule uses "3/8".
    ElementoCartilla& el = Elementos(0, 1);
    el.Nombre = QStringLiteral("V-1");
    el.Cantidad = 1;
    el.NumeroLineas = 1;
    el.Lineas[1] = QStringLiteral("1 3/8 6");
    NumeroElementos[0] = 1;

    bool volver = false;
    EXPECT_EQ(LimpiarNomenclaturaBarra(QStringLiteral(" fi 12 ")), QStringLiteral("ø12"));
    EXPECT_EQ(LimpiarNomenclaturaBarra(QStringLiteral("N\"3")), QStringLiteral("N''3"));

    // A used name cannot change; an unused name of the same type can.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(SalirDeNomenclatura(2, QStringLiteral("3/8B"), volver), QStringLiteral("3/8"));
    EXPECT_TRUE(volver);
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("Esta Nomenclatura se esta usando en    V-1    Y no puede ser modificada"));
    EXPECT_EQ(Barras[0].Nomenclatura[2], QStringLiteral("3/8"));
    EXPECT_EQ(SalirDeNomenclatura(5, QStringLiteral("n 1 0b"), volver), QStringLiteral("n10b"));
    EXPECT_FALSE(volver);
    EXPECT_EQ(Barras[0].Nomenclatura[5], QStringLiteral("n10b"));
    EXPECT_EQ(UltimaNomenclatura, 5);
    // Emptying name 1 is refused; emptying name 5 deletes it.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(SalirDeNomenclatura(1, QString(), volver), QStringLiteral("#3"));
    EXPECT_TRUE(volver);
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("La primera nomenclatura no puede ser eliminada"));
    SalirDeNomenclatura(5, QStringLiteral("  "), volver);
    EXPECT_FALSE(volver);
    EXPECT_TRUE(Barras[0].Nomenclatura[5].isEmpty());
    // A name another type carries is refused and the box keeps the text.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(SalirDeNomenclatura(6, QStringLiteral("1/2"), volver), QStringLiteral("1/2"));
    EXPECT_TRUE(volver);
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Esta nomenclatura está siendo usada en #4"));
    EXPECT_TRUE(Barras[0].Nomenclatura[6].isEmpty());
    // Making the last name left the principal one exchanges it with name 1.
    SalirDeNomenclatura(7, QStringLiteral("D10"), volver);
    EXPECT_TRUE(HacerNomenclaturaPrincipal());
    EXPECT_EQ(Barras[0].Nomenclatura[1], QStringLiteral("D10"));
    EXPECT_EQ(Barras[0].Nomenclatura[7], QStringLiteral("#3"));
    // Nothing of this reached the table.
    EXPECT_EQ(Barras[1].Nomenclatura[1], QStringLiteral("#3"));
}

TEST_F(EdicionBarrasPrueba, CamposConReglasPropias) {
    struct {
        const char* texto;
        int16_t bodega;
    } bodegas[] = {{"3", 1}, {"-2", 0}, {"0.5", 0}, {"1", 1}, {"x", 0}};
    for (const auto& c : bodegas) EXPECT_EQ(BodegaDeTexto(QString::fromLatin1(c.texto)), c.bodega) << c.texto;
    EXPECT_EQ(UnidadFiguradoDeTexto(QStringLiteral("k")), QStringLiteral("KGS "));
    EXPECT_EQ(UnidadFiguradoDeTexto(QStringLiteral("lb")), QStringLiteral("lb  "));
    EXPECT_EQ(UnidadFiguradoDeTexto(QStringLiteral("UNIDADES")), QStringLiteral("UNID"));
}

TEST_F(EdicionBarrasPrueba, LongitudesEstandar) {
    auto filas = [](std::initializer_list<std::pair<int, const char*>> l) {
        std::vector<FilaLongitudEstandar> f(13);
        for (auto [fila, texto] : l) f[size_t(fila - 1)].longitud = QString::fromLatin1(texto);
        return f;
    };
    Barras[0] = BarraValida(QStringLiteral("#3"), 9.5f);
    Barras[0].NumeroLongitudes = 1;
    Barras[0].LongitudEstandar[1] = 9;
    // Two lengths closer than a millimetre: refused, nothing taken, the unit boxes included.
    CajasEstandar cajas{QStringLiteral("kilos"), QString(), QStringLiteral("3"), QString(), QStringLiteral("P1")};
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(TomarLongitudesEstandar(filas({{2, "6"}, {7, "6.0005"}}), cajas));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Las longitudes estándar deben ser diferentes  ver renglón  2"));
    EXPECT_EQ(Barras[0].NumeroLongitudes, 1);
    EXPECT_TRUE(Barras[0].UnidadEstandar.isEmpty());
    EXPECT_TRUE(Barras[0].RefPosformados.isEmpty());

    // Packed in row order; references and warehouses follow their rows.
    auto f = filas({{2, "6"}, {7, "6.002"}});
    f[6].referencia = QStringLiteral("  R62 ");
    f[6].bodega = QStringLiteral("7");
    EXPECT_TRUE(TomarLongitudesEstandar(f, cajas));
    const TipoBarra& b = Barras[0];
    EXPECT_EQ(b.NumeroLongitudes, 2);
    EXPECT_FLOAT_EQ(b.LongitudEstandar[1], 6);
    EXPECT_FLOAT_EQ(b.LongitudEstandar[2], 6.002f);
    EXPECT_EQ(b.RefLongitud[0][1], QStringLiteral("Ref Estandar"));
    EXPECT_EQ(b.RefLongitud[0][2], QStringLiteral("R62"));
    EXPECT_EQ(b.BodegaLongitud[2], 1);
    // KILOS holds an L: pounds win. The coil boxes are normalised.
    EXPECT_EQ(b.UnidadEstandar, QStringLiteral("LBS "));
    EXPECT_EQ(cajas.referenciaChipa, QStringLiteral("Refchipa"));
    EXPECT_EQ(cajas.bodegaChipa, QStringLiteral("1"));
    EXPECT_EQ(cajas.unidadChipa, QStringLiteral("KGS "));
    EXPECT_EQ(b.ReferenciaChipa, QStringLiteral("Refchipa"));
    EXPECT_EQ(b.RefPosformados, QStringLiteral("P1"));

    // All thirteen positions a type holds are taken back, none dropped.
    std::vector<FilaLongitudEstandar> trece(13);
    for (int i = 0; i < 13; ++i) trece[size_t(i)].longitud = QString::number(3 + i);
    EXPECT_TRUE(TomarLongitudesEstandar(trece, cajas));
    EXPECT_EQ(b.NumeroLongitudes, 13);
    EXPECT_FLOAT_EQ(b.LongitudEstandar[13], 15);

    // No length: the count becomes 0 and the unit is still taken.
    cajas.unidad = QStringLiteral("x");
    EXPECT_TRUE(TomarLongitudesEstandar(filas({}), cajas));
    EXPECT_EQ(b.NumeroLongitudes, 0);
    EXPECT_EQ(b.UnidadEstandar, QStringLiteral("UND "));
}

TEST_F(EdicionBarrasPrueba, NotaDeGanchosFueraDeNorma) {
    Barras[0] = BarraValida(QStringLiteral("#3"), 9.5f);
    // An empty shared catalogue never marks.
    EXPECT_EQ(NotaGanchosBarra(), QString());
    BarrasBase[1] = BarraValida(QStringLiteral("#3"), 9.55f);
    BarrasBase[1].Gmin90 = {0.15f, 0.2f};
    BarrasBase[1].Gmin180 = {0.12f, 0.2f};
    BarrasBase[1].GminFleje = {0.1f, 0.2f};
    NumeroBarrasBase = 1;
    EXPECT_EQ(NotaGanchosBarra(), QString());
    Barras[0].U = 0.11f;
    EXPECT_EQ(NotaGanchosBarra(), QStringLiteral("**G180 FUERA DE NORMA**"));
    Barras[0].L = 0.1f;
    EXPECT_EQ(NotaGanchosBarra(), QStringLiteral("**G90 FUERA DE NORMA**"));
    // A diameter the shared catalogue lacks marks as soon as a hook is above 0.
    Barras[0] = BarraValida(QStringLiteral("#9"), 28.6f);
    EXPECT_EQ(NotaGanchosBarra(), QStringLiteral("**G90 FUERA DE NORMA**"));
}

TEST_F(EdicionBarrasPrueba, CapacidadYBorrado) {
    NumeroBarras = MaxBarras;
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(PuedeCrearBarra());
    EXPECT_EQ(dialogos.Mostrados().size(), 1);
    NumeroBarras = MaxBarras - 1;
    EXPECT_TRUE(PuedeCrearBarra());

    Poner({BarraValida(QStringLiteral("#3"), 9.5f), BarraValida(QStringLiteral("#4"), 12.7f),
           BarraValida(QStringLiteral("#5"), 15.9f)});
    Barras[1].Nomenclatura[3] = QStringLiteral("3/8");
    ElementoCartilla& el = Elementos(0, 1);
    el.Nombre = QStringLiteral("V-1");
    el.NumeroLineas = 1;
    el.Lineas[1] = QStringLiteral("1 3/8 6");
    NumeroElementos[0] = 1;
    // A type used by a later name is kept.
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(EliminarBarraDelCatalogo(1));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("La barra #3  se está utilizando en V-1"));
    EXPECT_EQ(NumeroBarras, 3);
    // No keeps it; Yes removes an unused type and moves the next ones up.
    dialogos.ResponderMensaje(vbNo);
    EXPECT_FALSE(EliminarBarraDelCatalogo(2));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Está seguro de eliminar la barra #4"));
    dialogos.ResponderMensaje(vbYes);
    EXPECT_TRUE(EliminarBarraDelCatalogo(2));
    EXPECT_EQ(Nombres(), QStringList({"#3", "#5"}));
    EXPECT_TRUE(Barras[3].Nomenclatura[1].isEmpty());
    // No row: nothing is asked.
    EXPECT_FALSE(EliminarBarraDelCatalogo(0));
    EXPECT_FALSE(EliminarBarraDelCatalogo(3));
}

}  // namespace

namespace {

class GuardarParaTodosPrueba : public EdicionBarrasPrueba {
protected:
    void SetUp() override {
        EdicionBarrasPrueba::SetUp();
        UsarCarpetaProgramaTemporal();
        // The centre's libraries folder that every installation copies its catalogue from.
        red_ = CarpetaLibreriasRed;
        librerias_ = CarpetaTemporal() + "/Librerias";
        QDir().mkpath(librerias_);
        CarpetaLibreriasRed[0] = librerias_;
        CentroActual = 0;
        BodegaActual = 0;
        TituloBarras1 = "CATALOGO";
        TituloBarras2 = "segunda";
        Poner({BarraValida(QStringLiteral("#3"), 9.5f), BarraValida(QStringLiteral("#4"), 12.7f)});
        NumeroMallas = 0;
    }
    void TearDown() override {
        CarpetaLibreriasRed = red_;
        EdicionBarrasPrueba::TearDown();
    }
    QString librerias_;
    CarpetasPorCentro red_;
};

TEST_F(GuardarParaTodosPrueba, SiEscribeElCatalogoCompartido) {
    // This installation holds an older copy of the catalogue.
    CarpetaAuxiliar();
    {
        QFile viejo(RutaLocal(CarpetaLibrerias) + "/torv.BRR2");
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("CATALOGO VIEJO\r\n");
    }
    dialogos.ResponderMensaje(vbYes);
    ASSERT_TRUE(GuardarBarrasParaTodos());
    EXPECT_EQ(dialogos.Mostrados().first().texto, QStringLiteral("Desea cambiar la información para todos los usuarios"));
    EXPECT_EQ(dialogos.Mostrados().first().botones, vbYesNo | vbDefaultButton2);
    EXPECT_EQ(NumeroBarrasBase, 2);
    // This installation's copy is the catalogue just written, not the one it had.
    QFile compartido(librerias_ + "/torv.BRR2");
    QFile propio(RutaLocal(CarpetaLibrerias) + "/torv.BRR2");
    ASSERT_TRUE(compartido.open(QIODevice::ReadOnly));
    ASSERT_TRUE(propio.open(QIODevice::ReadOnly));
    EXPECT_NE(RutaLocal(CarpetaLibrerias), librerias_);
    EXPECT_EQ(propio.readAll(), compartido.readAll());
    // Read back as a library: the same two types.
    VaciarCatalogosYCartilla();
    ArchivoLibreriaBarras = librerias_ + "/torv.BRR2";
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    EXPECT_EQ(Nombres(), QStringList({"#3", "#4"}));
    EXPECT_FLOAT_EQ(Barras[2].Diametro, 12.7f);
}

TEST_F(GuardarParaTodosPrueba, NoNoCambiaNada) {
    dialogos.ResponderMensaje(vbNo);
    EXPECT_FALSE(GuardarBarrasParaTodos());
    EXPECT_EQ(NumeroBarrasBase, 0);
    EXPECT_FALSE(QFile::exists(librerias_ + "/torv.BRR2"));
}

TEST_F(GuardarParaTodosPrueba, UnFalloSeDiceYNoPierdeNada) {
    // The previous shared catalogue, on disk and in memory.
    ASSERT_TRUE(QFile::copy(Fixture("README.md"), librerias_ + "/previo.txt"));
    BarrasBase[1] = BarraValida(QStringLiteral("VIEJA"), 8);
    NumeroBarrasBase = 1;
    CarpetaLibreriasRed[0] = librerias_ + "/previo.txt/dentro";  // a folder that cannot be made
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GuardarBarrasParaTodos());
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("No fue posible guardar el archivo, posiblemente no hay comunicación con el servidor"));
    EXPECT_EQ(NumeroBarrasBase, 1);
    EXPECT_EQ(BarrasBase[1].Nomenclatura[1], QStringLiteral("VIEJA"));
    EXPECT_EQ(NumeroBarras, 2);
}

}  // namespace
