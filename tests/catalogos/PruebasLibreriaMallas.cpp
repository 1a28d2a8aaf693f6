// Mesh library files: the type line written and read back, the older layouts, the closing line and
// the limits of a library.
#include <QFile>
#include <gtest/gtest.h>

#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"

namespace {

// Tests for mesh library files: the 63-field type line, the full library with its titles and
// closing dimensions line, the older layouts and the read limits. The fixture empties the three
// mesh tables and sets the sheet size to 2.35 × 6.0 and the maxima to 2.8 × 7.0 before each test,
// so a test can tell whether a file changed them. MallaCompleta builds a record with most fields
// set. EsperarIguales compares it with a record read back, expecting names upper-cased. Records
// are written with LineaTipoMalla or GuardarLibreriaMallas and read back with LeerRenglonMalla or
// LeerLibreriaMallas.
class LibreriaMallasPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        // The tables are emptied with VaciarRegistroMalla, and again in TearDown, so records do
        // not carry over between tests.
        for (TablaMallas* t : {&Mallas, &MallasCopia, &MallasBase})
            for (TipoMalla& m : *t) VaciarRegistroMalla(m);
        NumeroMallas = NumeroMallasCopia = NumeroMallasBase = 0;
        LongitudEnPies = false;
        AnchoEstandarMallas = 2.35f;
        LongitudEstandarMallas = 6.0f;
        AnchoMaximoMallas = 2.8f;
        LongitudMaximaMallas = 7.0f;
    }
    void TearDown() override {
        for (TablaMallas* t : {&Mallas, &MallasCopia, &MallasBase})
            for (TipoMalla& m : *t) VaciarRegistroMalla(m);
        NumeroMallas = NumeroMallasCopia = NumeroMallasBase = 0;
        ArchivoLibreriaMallas.clear();
        PruebaKestra::TearDown();
    }
    QString Escribir(const QString& nombre, const QStringList& lineas) {
        const QString ruta = CarpetaTemporal() + "/" + nombre;
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(HaciaWindows1252(lineas.join("\r\n") + "\r\n"));
        return ruta;
    }
};

// Names 1, 2, 11 and 30 are set and the rest stay empty, to test both name blocks and the empty
// slots between them. The transverse diameter is one less than the longitudinal, so the two cannot
// be swapped unseen.
TipoMalla MallaCompleta(const QString& nombre, float d) {
    TipoMalla m;
    m.Nomenclatura[1] = nombre;
    m.Nomenclatura[2] = nombre + "-B";
    m.Nomenclatura[11] = nombre + "-K";
    m.Nomenclatura[30] = nombre + "-Z";
    m.PesoPorMetroCuadrado = 3.02f;
    m.DiametroLongitudinal = d;
    m.SeparacionLongitudinal = 0.15f;
    m.DiametroTransversal = d - 1;
    m.SeparacionTransversal = 0.25f;
    m.Precio = 15000;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6.0f;
    m.ReferenciaEstandar = "REF-STD";
    m.ReferenciaEspecial = "REF-ESP";
    m.Longitud50DiametrosLongitudinal = 0.3f;
    m.Longitud50DiametrosTransversal = 0.25f;
    m.Marca = -1;
    m.MallasPorPaquete = 50;
    m.FabricacionEspecial = -1;
    m.Norma = "NTC 5806";
    m.AnchoMaximoFabricacion = 3.1f;
    m.LongitudMaximaFabricacion = 9.5f;
    m.ReferenciaSuperEspecial = "REF-SUP";
    m.SoloEnDimensionesEstandar = -1;
    m.UnidadReferenciaEstandar = "UND ";
    m.UnidadReferenciaEspecial = "M2  ";
    m.UnidadReferenciaSuperEspecial = "KGS ";
    m.BodegaEstandar = 1;
    m.BodegaEspecial = 0;
    m.BodegaSuperespecial = 1;
    m.Fy = 500;
    m.PermitirEdicionDiametros = -1;
    m.AnchoMaximoTransporte = 2.6f;
    m.LongitudMaximaTransporte = 12.5f;
    m.AnchoMinimoFabricacion = 0.5f;
    m.LongitudMinimaFabricacion = 1.5f;
    m.CantidadEspeciales = 20;
    return m;
}

void EsperarIguales(const TipoMalla& a, const TipoMalla& b) {
    // Names are written upper-cased, so the expected side is upper-cased before comparing.
    for (int k = 1; k <= MaxNombresMalla; ++k) EXPECT_EQ(a.Nomenclatura[k], b.Nomenclatura[k].toUpper()) << k;
    // The float pairs are kept in one table and checked in a single loop; the index in the message
    // shows which pair failed.
    const float flotantes[][2] = {
        {a.PesoPorMetroCuadrado, b.PesoPorMetroCuadrado}, {a.DiametroLongitudinal, b.DiametroLongitudinal},
        {a.SeparacionLongitudinal, b.SeparacionLongitudinal}, {a.DiametroTransversal, b.DiametroTransversal},
        {a.SeparacionTransversal, b.SeparacionTransversal}, {a.Precio, b.Precio}, {a.AnchoEstandar, b.AnchoEstandar},
        {a.LongitudEstandar, b.LongitudEstandar},
        {a.Longitud50DiametrosLongitudinal, b.Longitud50DiametrosLongitudinal},
        {a.Longitud50DiametrosTransversal, b.Longitud50DiametrosTransversal},
        {a.AnchoMaximoFabricacion, b.AnchoMaximoFabricacion},
        {a.LongitudMaximaFabricacion, b.LongitudMaximaFabricacion}, {a.Fy, b.Fy},
        {a.AnchoMaximoTransporte, b.AnchoMaximoTransporte}, {a.LongitudMaximaTransporte, b.LongitudMaximaTransporte},
        {a.AnchoMinimoFabricacion, b.AnchoMinimoFabricacion},
        {a.LongitudMinimaFabricacion, b.LongitudMinimaFabricacion}};
    int i = 0;
    for (const auto& par : flotantes) EXPECT_FLOAT_EQ(par[0], par[1]) << "valor " << i++;
    EXPECT_EQ(a.ReferenciaEstandar, b.ReferenciaEstandar);
    EXPECT_EQ(a.ReferenciaEspecial, b.ReferenciaEspecial);
    EXPECT_EQ(a.ReferenciaSuperEspecial, b.ReferenciaSuperEspecial);
    EXPECT_EQ(a.Marca, b.Marca);
    EXPECT_EQ(a.MallasPorPaquete, b.MallasPorPaquete);
    EXPECT_EQ(a.FabricacionEspecial, b.FabricacionEspecial);
    EXPECT_EQ(a.Norma, b.Norma);
    EXPECT_EQ(a.SoloEnDimensionesEstandar, b.SoloEnDimensionesEstandar);
    EXPECT_EQ(a.UnidadReferenciaEstandar, b.UnidadReferenciaEstandar);
    EXPECT_EQ(a.UnidadReferenciaEspecial, b.UnidadReferenciaEspecial);
    EXPECT_EQ(a.UnidadReferenciaSuperEspecial, b.UnidadReferenciaSuperEspecial);
    EXPECT_EQ(a.BodegaEstandar, b.BodegaEstandar);
    EXPECT_EQ(a.BodegaEspecial, b.BodegaEspecial);
    EXPECT_EQ(a.BodegaSuperespecial, b.BodegaSuperespecial);
    EXPECT_EQ(a.PermitirEdicionDiametros, b.PermitirEdicionDiametros);
    EXPECT_EQ(a.CantidadEspeciales, b.CantidadEspeciales);
}

// Names 1 to 10 are fields 1 to 10 and names 11 to 30 are fields 24 to 43: name 11 is field 24 and
// name 30 is field 43. The line ends with the special quantity and two blanks. Numbers below 1
// lose their leading zero, as ".5" shows.
TEST_F(LibreriaMallasPrueba, LaLineaTieneSesentaYTresCampos) {
    Mallas[1] = MallaCompleta("m-6", 6);
    const QString linea = LineaTipoMalla(1);
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    EXPECT_EQ(n, 63);
    EXPECT_TRUE(linea.endsWith(" 20  "));
    EXPECT_TRUE(linea.startsWith("\"M-6\"   \"M-6-B\"   \"\"   "));  // names upper-cased, empty ones kept
    EXPECT_EQ(CamposTexto[24], "M-6-K");
    EXPECT_EQ(CamposTexto[43], "M-6-Z");
    // Field 60 is followed by one blank in the library and three in the shared catalogue.
    MallasBase[1] = Mallas[1];
    EXPECT_TRUE(linea.contains(" 12.5  .5    1.5    20  "));
    EXPECT_TRUE(LineaTipoMallaBaseDeDatos(1).contains(" 12.5    .5    1.5    20  "));
}

// The saved file has six lines: two titles, three types and the closing line with the standard and
// maximum sheet sizes.
TEST_F(LibreriaMallasPrueba, CatalogoCompletoIdaYVuelta) {
    NumeroMallas = 3;
    Mallas[1] = MallaCompleta("M-6", 6);
    Mallas[2] = MallaCompleta("q-8", 8);
    Mallas[3] = MallaCompleta("Z", 5);
    Mallas[3].Reservado6 = 4;
    Mallas[3].Reservado2 = 7;
    Mallas[3].Norma = "con \"comillas\"";
    AnchoEstandarMallas = 2.4f;
    LongitudEstandarMallas = 6.5f;
    AnchoMaximoMallas = 3;
    LongitudMaximaMallas = 9;
    TituloMallas1 = "MALLAS ESTANDAR";
    TituloMallas2 = "segunda";
    // The table is copied before it is emptied so the records read back can be compared with it.
    const TablaMallas escritas = Mallas;
    ArchivoLibreriaMallas = CarpetaTemporal() + "/ultimo.mll";
    ASSERT_TRUE(GuardarLibreriaMallas());

    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoLibreriaMallas, lineas), LecturaOpcional::Leido);
    ASSERT_EQ(lineas.size(), 6);
    EXPECT_EQ(lineas[5], "Dimensiones_Mallas 2.4  6.5  3  9 ");

    TituloMallas1.clear();
    for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
    NumeroMallas = 0;
    ASSERT_TRUE(LeerLibreriaMallas(-1));
    EXPECT_EQ(TituloMallas1, "MALLAS ESTANDAR");
    EXPECT_EQ(TituloMallas2, "segunda");
    ASSERT_EQ(NumeroMallas, 3);
    EsperarIguales(Mallas[1], escritas[1]);
    EsperarIguales(Mallas[2], escritas[2]);
    TipoMalla sinComillas = escritas[3];
    sinComillas.Norma = "con ''comillas''";
    EsperarIguales(Mallas[3], sinComillas);
    EXPECT_EQ(Mallas[3].Reservado6, 0.0f);  // no line carries the reserved fields
    EXPECT_EQ(Mallas[3].Reservado2, 0);
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.4f);
    EXPECT_FLOAT_EQ(LongitudEstandarMallas, 6.5f);
    // Only the closing line's standard width and length are read back; the maxima keep the
    // fixture's 2.8 and 7.0.
    EXPECT_FLOAT_EQ(AnchoMaximoMallas, 2.8f);  // the closing line's maxima are not read back
    EXPECT_FLOAT_EQ(LongitudMaximaMallas, 7.0f);
}

// The 42 fields are rebuilt from the split 63-field line. Names and the fields at 19 and 20 are
// quoted again, because SepareCampos returns them without quotes.
TEST_F(LibreriaMallasPrueba, LineaAntiguaDeCuarentaYDosCampos) {
    Mallas[1] = MallaCompleta("M-6", 6);
    QString linea = LineaTipoMalla(1);
    // The older line: fields 1 to 22, then names 11 to 30, and nothing after.
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    QStringList campos;
    for (int k = 1; k <= 22; ++k) campos << (k <= 10 || k == 19 || k == 20 ? "\"" + CamposTexto[k] + "\"" : CamposTexto[k]);
    for (int k = 24; k <= 43; ++k) campos << "\"" + CamposTexto[k] + "\"";
    ASSERT_EQ(campos.size(), 42);
    // Arguments 0 and -1 read the line into Mallas[2]. Missing fields get defaults: no brand, 9999
    // per bundle, Fy 420, units "KGS ", manufacturing maxima 2.9 × 7.1 and transport maxima 2.5 ×
    // 12.
    LeerRenglonMalla(2, campos.join("   "), 0, -1);
    const TipoMalla& m = Mallas[2];
    EXPECT_EQ(m.Nomenclatura[11], "M-6-K");
    EXPECT_EQ(m.Nomenclatura[30], "M-6-Z");
    EXPECT_EQ(m.Marca, 0);
    EXPECT_EQ(m.MallasPorPaquete, 9999);
    EXPECT_EQ(m.Fy, 420.0f);
    EXPECT_EQ(m.UnidadReferenciaEstandar, "KGS ");
    EXPECT_EQ(m.UnidadReferenciaSuperEspecial, "KGS ");
    EXPECT_FLOAT_EQ(m.AnchoMaximoFabricacion, 2.9f);
    EXPECT_FLOAT_EQ(m.LongitudMaximaFabricacion, 7.1f);
    EXPECT_FLOAT_EQ(m.AnchoMaximoTransporte, 2.5f);
    EXPECT_FLOAT_EQ(m.LongitudMaximaTransporte, 12.0f);
    // In this edition the default maximum manufacturing width is 6.0 instead of 2.9.
    EdicionActiva = Edicion();
    EdicionActiva.Pellux = true;
    LeerRenglonMalla(2, campos.join("   "), 0, -1);
    EXPECT_FLOAT_EQ(Mallas[2].AnchoMaximoFabricacion, 6.0f);
}

// With -1 and 0 the line goes to MallasBase[4] and also to MallasCopia[0], while MallasCopia[4]
// and Mallas[0] stay empty.
TEST_F(LibreriaMallasPrueba, LineaALaBaseYALaCopia) {
    MallasBase[1] = MallaCompleta("B", 7);
    const QString linea = LineaTipoMallaBaseDeDatos(1);
    MallasBase[1] = TipoMalla();
    LeerRenglonMalla(4, linea, -1, 0);
    EXPECT_EQ(MallasBase[4].Nomenclatura[1], "B");
    EXPECT_EQ(MallasCopia[0].Nomenclatura[1], "B");
    EXPECT_TRUE(MallasCopia[4].Nomenclatura[1].isEmpty());
    EXPECT_TRUE(Mallas[0].Nomenclatura[1].isEmpty());
}

// A 12-field line and a type with transverse diameter 0 are skipped. Reading stops at "libre", so
// the type after it is not read, and with no closing line the sheet size keeps its default.
TEST_F(LibreriaMallasPrueba, LineasQueSeDescartanYLimitesDeLaLectura) {
    Mallas[1] = MallaCompleta("A", 6);
    Mallas[2] = MallaCompleta("B", 7);
    Mallas[2].DiametroTransversal = 0;
    Mallas[3] = MallaCompleta("C", 8);
    ArchivoLibreriaMallas = Escribir("descartes.mll", {
        "t1", "t2", LineaTipoMalla(1), "1 2 3 4 5 6 7 8 9 10 11 12", LineaTipoMalla(2), LineaTipoMalla(3),
        "libre", LineaTipoMalla(1)});
    ASSERT_TRUE(LeerLibreriaMallas(-1));
    ASSERT_EQ(NumeroMallas, 2);
    EXPECT_EQ(Mallas[1].Nomenclatura[1], "A");
    EXPECT_EQ(Mallas[2].Nomenclatura[1], "C");
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.35f);  // no closing line: the defaults

    // 201 types yield 200, and the closing line after the 201st is never reached.
    Mallas[1] = MallaCompleta("A", 6);
    QStringList muchas{"t1", "t2"};
    for (int i = 1; i <= 201; ++i) {
        Mallas[1].Nomenclatura[1] = QString("M%1").arg(i);
        muchas << LineaTipoMalla(1);
    }
    muchas << "Dimensiones_Mallas 2.5 6.2 3 8";
    ArchivoLibreriaMallas = Escribir("muchas.mll", muchas);
    ASSERT_TRUE(LeerLibreriaMallas(-1));
    EXPECT_EQ(NumeroMallas, 200);
    EXPECT_EQ(Mallas[200].Nomenclatura[1], "M200");
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.35f);  // the closing line after the 201st is not read
}

// In the oldest layout each line has an unquoted name and six numbers; the first line also carries
// the sheet size, as "W*L" in quotes or in brackets. That size sets both the globals and each
// record's standard size. A read with 0 fills only the copy table and leaves the title alone. The
// M-7 line, whose last value is 0, is left out.
TEST_F(LibreriaMallasPrueba, DisposicionMasAntiguaConMedidaEnLaPrimeraLinea) {
    ArchivoLibreriaMallas = Escribir("vieja.mll", {
        "t1", "t2", "M-6 3.02 6 0.15 6 0.15 \"2.35*6\"", "M-7 3.5 7 0.15 7 0", "M-8 4 8 0.15 8 0.2"});
    TituloMallas1 = "sin cambio";
    ASSERT_TRUE(LeerLibreriaMallas(0));
    EXPECT_EQ(TituloMallas1, "sin cambio");
    EXPECT_EQ(NumeroMallas, 0);
    ASSERT_EQ(NumeroMallasCopia, 2);
    const TipoMalla& a = MallasCopia[1];
    EXPECT_EQ(a.Nomenclatura[1], "M-6");
    EXPECT_FLOAT_EQ(a.PesoPorMetroCuadrado, 3.02f);
    EXPECT_FLOAT_EQ(a.SeparacionTransversal, 0.15f);
    EXPECT_EQ(a.Fy, 420.0f);
    EXPECT_FLOAT_EQ(a.AnchoEstandar, 2.35f);
    EXPECT_FLOAT_EQ(a.LongitudEstandar, 6.0f);
    EXPECT_FLOAT_EQ(a.Longitud50DiametrosLongitudinal, 0.3f);
    EXPECT_EQ(a.MallasPorPaquete, 9999);
    EXPECT_FLOAT_EQ(a.AnchoMaximoTransporte, 2.5f);
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.35f);
    EXPECT_FLOAT_EQ(LongitudEstandarMallas, 6.0f);
    EXPECT_EQ(MallasCopia[2].Nomenclatura[1], "M-8");

    // A bracketed size on the first line is read the same way as a quoted one.
    ArchivoLibreriaMallas = Escribir("vieja2.mll", {"t1", "t2", "M-6 3.02 6 0.15 6 0.15 [2.4*6.5]"});
    ASSERT_TRUE(LeerLibreriaMallas(0));
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.4f);
    EXPECT_FLOAT_EQ(LongitudEstandarMallas, 6.5f);
    EXPECT_FLOAT_EQ(MallasCopia[1].AnchoEstandar, 2.4f);
}

// A type named "libre" is written upper-cased, and a line "LIBRE" ends a library: the library leaves
// it out, so the types after it and the closing line with the sheet sizes are read back.
TEST_F(LibreriaMallasPrueba, UnTipoLlamadoLibreNoCortaLaLibreria) {
    // The name "libre" is written upper-cased, so this checks that the reader skips a type named
    // LIBRE instead of stopping at it.
    Mallas[1] = MallaCompleta("Q131", 5);
    Mallas[2] = MallaCompleta("libre", 6);
    Mallas[3] = MallaCompleta("Q188", 7);
    NumeroMallas = 3;
    AnchoEstandarMallas = 2.4f;
    LongitudEstandarMallas = 6.5f;
    ArchivoLibreriaMallas = CarpetaTemporal() + "/ultimo.mll";
    ASSERT_TRUE(GuardarLibreriaMallas());
    NumeroMallas = 0;
    ASSERT_TRUE(LeerLibreriaMallas(-1));
    ASSERT_EQ(NumeroMallas, 2);
    EXPECT_EQ(Mallas[1].Nomenclatura[1], "Q131");
    EXPECT_EQ(Mallas[2].Nomenclatura[1], "Q188");
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.4f);
    EXPECT_FLOAT_EQ(LongitudEstandarMallas, 6.5f);

    // The same for the shared catalogue, read as a library.
    MallasBase[1] = MallaCompleta("LIBRE", 6);
    MallasBase[2] = MallaCompleta("Q257", 7);
    NumeroMallasBase = 2;
    // Every network and warehouse folder points at the temporary folder so both the save and the
    // path lookup find the file. This fixture's TearDown does not reset these arrays, so they are
    // emptied by hand below.
    CarpetaLibreriasRed.fill(CarpetaTemporal());
    for (auto& fila : CarpetasBodega) fila.fill(CarpetaTemporal());
    ASSERT_TRUE(GuardarBaseDeDatosMallasEdicion());
    ArchivoLibreriaMallas = RutaLocal(RutaBaseDeDatosMallasEdicion());
    ASSERT_TRUE(LeerLibreriaMallas(-1));
    // The results are copied before the folders are emptied, and checked after.
    const int16_t leidas = NumeroMallas;
    const QString nombre = Mallas[1].Nomenclatura[1];
    CarpetaLibreriasRed.fill(QString());
    for (auto& fila : CarpetasBodega) fila.fill(QString());
    EXPECT_EQ(leidas, 1);
    EXPECT_EQ(nombre, "Q257");
}

// The save writes the two titles, the type and the closing line into the caller's open file
// between its own lines. It does not close the file, since "DESPUES" is still written after it.
TEST_F(LibreriaMallasPrueba, EscribeEnUnArchivoAbiertoDelLlamador) {
    NumeroMallas = 1;
    Mallas[1] = MallaCompleta("A", 6);
    TituloMallas1 = "uno";
    TituloMallas2 = "dos";
    const QString ruta = CarpetaTemporal() + "/pedido.txt";
    EscritorTexto archivo;
    ASSERT_TRUE(archivo.Abrir(ruta));
    archivo.EscribirLinea("ANTES");
    GuardarLibreriaMallas(archivo);
    archivo.EscribirLinea("DESPUES");
    ASSERT_TRUE(archivo.Cerrar());
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ruta, lineas), LecturaOpcional::Leido);
    ASSERT_EQ(lineas.size(), 6);
    EXPECT_EQ(lineas[1], "uno");
    EXPECT_TRUE(lineas[4].startsWith("Dimensiones_Mallas"));
    EXPECT_EQ(lineas[5], "DESPUES");
}

}  // namespace
