// The mesh-type catalogue as the user edits it: the record check, the sheet-size check, the sorts,
// capacity and deletion of used types.
#include <gtest/gtest.h>

#include <functional>

#include "cartilla/Cartilla.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "editores/EdicionMallas.h"
#include "entorno/Edicion.h"

namespace {

TipoMalla MallaValida(const QString& nombre = QStringLiteral("M1"), float diametro = 5, float separacion = 0.15f) {
    TipoMalla m;
    m.Nomenclatura[1] = nombre;
    m.DiametroLongitudinal = diametro;
    m.DiametroTransversal = diametro;
    m.SeparacionLongitudinal = separacion;
    m.SeparacionTransversal = separacion;
    m.PesoPorMetroCuadrado = 2;
    m.Fy = 420;
    m.PermitirEdicionDiametros = -1;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 2.5f;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaTransporte = 12;
    return m;
}

class EdicionMallasPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        EdicionActiva = Edicion();
        MallaEditada = 0;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
    static QStringList Nombres() {
        QStringList n;
        for (int i = 1; i <= NumeroMallas; ++i) n << Mallas[size_t(i)].Nomenclatura[1];
        return n;
    }
};

TEST_F(EdicionMallasPrueba, ReglasDelRegistroEnSuOrden) {
    struct Caso {
        bool estandar;
        bool dosBodegas;
        bool produccion;
        std::function<void(TipoMalla&)> cambio;
        const char* mensaje;  // "" when the record is accepted
    };
    const Caso casos[] = {
        {true, false, false, [](TipoMalla&) {}, ""},
        {true, false, false,
         [](TipoMalla& m) {
             m.Fy = 0;
             m.DiametroLongitudinal = 0;
         },
         "Error en la resistencia Fy"},
        {true, false, false,
         [](TipoMalla& m) {
             m.SeparacionTransversal = 0;
             m.Nomenclatura[1].clear();
         },
         "Dato Incorrecto"},
        {true, false, false, [](TipoMalla& m) { m.PesoPorMetroCuadrado = -1; }, "Dato Incorrecto"},
        {true, false, false, [](TipoMalla& m) { m.PesoPorMetroCuadrado = 0; }, ""},
        {true, false, false, [](TipoMalla& m) { m.Nomenclatura[1].clear(); }, "No hay nomenclatura"},
        {true, false, false,
         [](TipoMalla& m) {
             m.DiametroLongitudinal = 3;
             m.DiametroTransversal = 9;
         },
         ""},
        {true, false, false, [](TipoMalla& m) { m.DiametroLongitudinal = 2.9f; },
         "El diámetro longitudinal no puede ser menor a 3.0 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroTransversal = 2.9f; },
         "El diámetro transversal no puede ser menor a 3.0 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroLongitudinal = 9.1f; },
         "El diámetro longitudinal no puede ser mayor a 9.0 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroTransversal = 9.1f; },
         "El diámetro transversal no puede ser mayor a 9.0 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroTransversal = 3.5f; },
         "Los diámetros no pueden ser de 3.5 mm"},
        {true, true, false,
         [](TipoMalla& m) {
             m.DiametroLongitudinal = 12;
             m.SeparacionLongitudinal = 0.12f;
         },
         ""},
        {true, false, false,
         [](TipoMalla& m) {
             m.SeparacionLongitudinal = 0.05f;
             m.SeparacionTransversal = 0.3f;
         },
         ""},
        {true, false, false, [](TipoMalla& m) { m.SeparacionLongitudinal = 0.04f; },
         "La separación longitudinal mínima es de 0.05 metros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionTransversal = 0.04f; },
         "La separación transversal mínima es de 0.05 metros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionLongitudinal = 0.31f; },
         "La separación longitudinal máxima es de 0.30 metros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionTransversal = 0.31f; },
         "La separación transversal máxima es de 0.30 metros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionLongitudinal = 0.12f; },
         "Las separaciones longitudinales deben ser múltiplos de 5 centímetros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionTransversal = 0.175f; },
         "Las separaciones transversales deben ser múltiplos de 5 centímetros"},
        {true, false, false, [](TipoMalla& m) { m.DiametroLongitudinal = 4.2f; },
         "Los diámetros permitidos deben ser múltiplos de 0.5 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroTransversal = 4.25f; },
         "Los diámetros permitidos sdeben ser múltiplos de 0.5 mm"},
        // Spacing and diameter steps apply only in the standard edition with diameters editable.
        {false, false, false,
         [](TipoMalla& m) {
             m.SeparacionLongitudinal = 0.12f;
             m.DiametroLongitudinal = 4.2f;
         },
         ""},
        {true, false, false,
         [](TipoMalla& m) {
             m.PermitirEdicionDiametros = 0;
             m.SeparacionLongitudinal = 0.5f;
         },
         ""},
        // Sheet limits, with their 0.01 tolerance, in production editions only.
        {true, false, true,
         [](TipoMalla& m) {
             m.AnchoEstandar = 2.4f;
             m.AnchoMaximoFabricacion = 2.39f;
         },
         ""},
        {true, false, false,
         [](TipoMalla& m) {
             m.AnchoEstandar = 2.4f;
             m.AnchoMaximoFabricacion = 2.38f;
         },
         ""},
        {true, false, true,
         [](TipoMalla& m) {
             m.AnchoEstandar = 2.4f;
             m.AnchoMaximoFabricacion = 2.38f;
         },
         "El ancho máximo de fabricación no puede ser menor que el ancho estándar"},
        {true, false, true, [](TipoMalla& m) { m.LongitudMaximaFabricacion = 5; },
         "La longitud máxima de fabricación no puede ser menor que la estándar"},
        {true, true, false, [](TipoMalla& m) { m.AnchoMaximoTransporte = 2; },
         "El ancho máximo de transporte no puede ser menor que el ancho estándar"},
        {true, false, true, [](TipoMalla& m) { m.LongitudMaximaTransporte = 5.98f; },
         "La longitud máxima de transporte no puede ser menor que la estándar"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(n++);
        EdicionActiva = Edicion();
        EdicionActiva.EdicionEstandar = c.estandar;
        EdicionActiva.EdicionDosBodegas = c.dosBodegas;
        EdicionActiva.EdicionProduccion = c.produccion;
        TipoMalla m = MallaValida();
        c.cambio(m);
        EXPECT_EQ(ErrorDatosMalla(m), QString::fromUtf8(c.mensaje));
    }
}

TEST_F(EdicionMallasPrueba, TamanosDeLaminaDelCatalogo) {
    struct Caso {
        const char* ancho;
        const char* longitud;
        const char* anchoMaximo;
        const char* longitudMaxima;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"2.35", "6", "2.8", "7", ""},
        {"2.4", "6", "2.39", "5.99", ""},  // within the 0.01 tolerance
        {"0", "6", "2.8", "7", "El ancho por omisión de las mallas no es válido"},
        {"abc", "6", "2.8", "7", "El ancho por omisión de las mallas no es válido"},
        {"2.35", "100", "2.8", "7", "La longitud por omisión de las mallas no es válida"},
        {"2.35", "6", "-1", "7", "El ancho máximo de las mallas no es válido"},
        {"2.4", "6", "2.38", "7", "El ancho máximo no puede ser menor al estándar"},
        {"2.35", "6", "2.8", "", "La longitud máxima de las mallas no es válida"},
        {"2.35", "6", "2.8", "5.98", "La longitud máxima no puede ser menor a la estándar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        AnchoEstandarMallas = LongitudEstandarMallas = AnchoMaximoMallas = LongitudMaximaMallas = 1;
        EXPECT_EQ(RevisarDimensionesMallas(QString::fromUtf8(c.ancho), QString::fromUtf8(c.longitud),
                                           QString::fromUtf8(c.anchoMaximo), QString::fromUtf8(c.longitudMaxima)),
                  QString::fromUtf8(c.mensaje));
    }
    // Each size is stored as soon as its own test passes: a failure keeps those before it.
    AnchoEstandarMallas = LongitudEstandarMallas = AnchoMaximoMallas = LongitudMaximaMallas = 1;
    RevisarDimensionesMallas(QStringLiteral("2.5"), QStringLiteral("6.5"), QStringLiteral("0"), QStringLiteral("9"));
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.5f);
    EXPECT_FLOAT_EQ(LongitudEstandarMallas, 6.5f);
    EXPECT_FLOAT_EQ(AnchoMaximoMallas, 1);
    EXPECT_FLOAT_EQ(LongitudMaximaMallas, 1);
}

TEST_F(EdicionMallasPrueba, OrdenesPorNombrePesoYDiametro) {
    const struct {
        const char* nombre;
        float diametro;
        float peso;
    } datos[] = {{"b", 6, 3}, {"B", 4, 1}, {"a", 8, 2}};
    for (int i = 0; i < 3; ++i) {
        Mallas[size_t(i + 1)] = MallaValida(QString::fromLatin1(datos[i].nombre), datos[i].diametro);
        Mallas[size_t(i + 1)].PesoPorMetroCuadrado = datos[i].peso;
    }
    NumeroMallas = 3;
    // Names compare by character codes: capitals come first.
    OrdenarMallas(ClaveMallas::Nombre, true);
    EXPECT_EQ(Nombres(), (QStringList{"B", "a", "b"}));
    OrdenarMallas(ClaveMallas::Nombre, false);
    EXPECT_EQ(Nombres(), (QStringList{"b", "a", "B"}));
    OrdenarMallas(ClaveMallas::Peso, true);
    EXPECT_EQ(Nombres(), (QStringList{"B", "a", "b"}));
    OrdenarMallas(ClaveMallas::Peso, false);
    EXPECT_EQ(Nombres(), (QStringList{"b", "a", "B"}));
    OrdenarMallas(ClaveMallas::Diametro, true);
    EXPECT_EQ(Nombres(), (QStringList{"B", "b", "a"}));
    OrdenarMallas(ClaveMallas::Diametro, false);
    EXPECT_EQ(Nombres(), (QStringList{"a", "b", "B"}));
    EXPECT_EQ(NumeroMallas, 3);
}

TEST_F(EdicionMallasPrueba, CapacidadYEliminacion) {
    NumeroMallas = MaxMallas;
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(PuedeCrearMalla());
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("No se pueden crear más de 200 tipos de malla"));
    NumeroMallas = MaxMallas - 1;
    EXPECT_TRUE(PuedeCrearMalla());

    VaciarCatalogosYCartilla();
    Mallas[1] = MallaValida(QStringLiteral("M1"));
    Mallas[2] = MallaValida(QStringLiteral("M2"), 6);
    NumeroMallas = 2;
    // No keeps the type; Yes removes it and the next type moves up.
    dialogos.ResponderMensaje(vbNo);
    EXPECT_FALSE(EliminarMallaDelCatalogo(1));
    EXPECT_EQ(NumeroMallas, 2);
    dialogos.ResponderMensaje(vbYes);
    EXPECT_TRUE(EliminarMallaDelCatalogo(1));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Está seguro de eliminar la Malla M1"));
    EXPECT_EQ(Nombres(), QStringList{"M2"});
    EXPECT_TRUE(Mallas[2].Nomenclatura[1].isEmpty());

    // A type whose later name a line of the schedule uses is kept.
    Mallas[1].Nomenclatura[2] = QStringLiteral("M2B");
    ElementoCartilla& el = Elementos(0, 1);
    el.Nombre = QStringLiteral("L-1");
    el.NumeroLineas = 1;
    el.Lineas[1] = QStringLiteral("1 M2B 6");
    NumeroElementos[0] = 1;
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(EliminarMallaDelCatalogo(1));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("La Malla M2  se está utilizando en L-1"));
    EXPECT_EQ(NumeroMallas, 1);
    EXPECT_FALSE(EliminarMallaDelCatalogo(0));
}

}  // namespace
