#pragma once
// The readers that the fuzz targets of this folder drive, each as one routine that takes the bytes of
// a file, puts them where the program looks for that file and reads it as the program does. The fuzz
// targets (fuzz_<name>.cpp) call one routine each; the ordinary tests call the same routines on the
// starting inputs (fuzz/semillas/<target>/) and on the inputs that once failed
// (tests/datos/fallos_fuzz/<target>/).
//
// A routine answers an empty text when the reader kept its promises (nothing read or written past a
// table, a count within its table, every line of a catalogue kept), or what it broke. The readers'
// messages go to whatever dialogs are installed. `trabajo` is a writable folder of the caller's; the
// program folder is CarpetaPrograma().
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TiposFigura.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "editores/CatalogoIconos.h"
#include "editores/EdicionEsquemas.h"
#include "editores/LineasABCD.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Complejidades.h"
#include "erp/ListaPrecios.h"
#include "erp/PlantillasERP.h"
#include "erp/Precios.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/EtiquetasBarras.h"
#include "paginas/EtiquetasPedido.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/SuperficieImpresion.h"

namespace lectores_fuzz {

// The most pages a label run may make from the small schedule of these routines: a layout that
// makes more loops without end.
constexpr int MaxPaginasEtiquetas = 200;

inline bool Poner(const QString& ruta, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

// Puts back the edition in force when it ends.
class GuardaEdicion {
public:
    GuardaEdicion() : anterior_(EdicionActiva) {}
    ~GuardaEdicion() { EdicionActiva = anterior_; }
    GuardaEdicion(const GuardaEdicion&) = delete;
    GuardaEdicion& operator=(const GuardaEdicion&) = delete;

private:
    Edicion anterior_;
};

// One bar type "3/8" (1) and "1/2" (2), one mesh type "M-131" (1).
inline void CatalogoPequeno() {
    const char* nombres[] = {"3/8", "1/2"};
    const float diametros[] = {9.525f, 12.7f};
    for (int i = 0; i < 2; ++i) {
        TipoBarra b;
        b.Nomenclatura[1] = QString::fromLatin1(nombres[i]);
        b.Diametro = diametros[i];
        b.W = {diametros[i] * diametros[i] * 0.00617f, diametros[i] * diametros[i] * 0.00617f};
        b.L = 0.3f;
        b.U = 0.25f;
        b.G = 0.15f;
        b.Fy = 420;
        b.LongitudMaximaFabricacion = 12;
        b.LongitudMaximaComercial = 12;
        Barras[size_t(i + 1)] = b;
    }
    NumeroBarras = 2;
    TipoMalla m;
    m.Nomenclatura[1] = QStringLiteral("M-131");
    m.DiametroLongitudinal = 7;
    m.DiametroTransversal = 5;
    m.SeparacionLongitudinal = m.SeparacionTransversal = 0.15f;
    m.PesoPorMetroCuadrado = 2.08f;
    m.Fy = 420;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 2.5f;
    m.AnchoMaximoTransporte = 3;
    m.LongitudMaximaFabricacion = m.LongitudMaximaTransporte = 12;
    Mallas[1] = m;
    NumeroMallas = 1;
}

// A small numbered schedule in slot 0: a mesh line and two bar lines in one element, and plain label
// settings (9 x 6 cm labels, no logo, no barcode).
inline void CartillaDeEtiquetas() {
    CatalogoPequeno();
    for (int e = 1; e <= NumeroElementos[0]; ++e) Elementos(0, e) = ElementoCartilla{};
    ElementoCartilla& el = Elementos(0, 1);
    el.Nombre = QStringLiteral("LOSA");
    el.Cantidad = 1;
    el.NumeroLineas = 3;
    el.Lineas[1] = QStringLiteral("6 M M-131 2.35X6");
    el.Lineas[2] = QStringLiteral("3 1/2 3.00");
    el.Lineas[3] = QStringLiteral("4 3/8 6");
    NumeroElementos[0] = 1;
    NumerosDeCartillas[0] = 1234;
    Cabeceras[0] = DatosGenerales{};
    Cabeceras[0].NombreCliente = QStringLiteral("CONSTRUCTORA");
    Cabeceras[0].NombreObra = QStringLiteral("OBRA NORTE");
    for (EstiloTexto& e : EstilosTexto) {
        e = EstiloTexto{};
        e.Fuente = QStringLiteral("Arial");
        e.Tamano = 10;
    }
    AnchoEtiqueta = 9;
    AlturaEtiqueta = 6;
    SeparacionHorizontalEtiquetas = SeparacionVerticalEtiquetas = 0.5f;
    MargenIzquierdoEtiquetas = MargenDerechoEtiquetas = MargenSuperiorEtiquetas = MargenInferiorEtiquetas = 1;
    LogoEnEtiquetas = 0;
    ImprimirCodigosDeBarras = 0;
    PesoMaximoPorEtiqueta = 30;
    CantidadMaximaPorEtiqueta = 100;
    DividirEtiquetas = false;
    NumeroEtiquetaEnHoja = 1;
    NumeroHojaEtiquetas = 1;
    EtiquetasPorFila = FilasPorHoja = EtiquetasPorHoja = 1;
    Filas.NumeroFilas = 0;
    ReiniciarEstadoDePaginas();
}

// The icon catalogue of the figure window (FP\f.dat, icons ".grf") or of the ABCD window (icons
// ".ABCD"): read, two shown entries swapped and written back; every line is kept.
inline QString CatalogoIconos_(const QByteArray& bytes, const QString& trabajo, bool abcd) {
    const QString carpeta = trabajo + QStringLiteral("/FP");
    const QString extension = abcd ? QStringLiteral(".ABCD") : QStringLiteral(".grf");
    // Icons for the names 1 to 5 and "A"; previews for 1 and 2 (one of them the polyline editor's).
    for (const char* n : {"1", "2", "3", "4", "5", "A", "X1", "X2EDITOR"})
        if (!QFile::exists(carpeta + QLatin1Char('/') + QLatin1String(n) + extension))
            Poner(carpeta + QLatin1Char('/') + QLatin1String(n) + extension, "icono");
    const QString archivo = carpeta + (abcd ? QStringLiteral("/ABCD.dat") : QStringLiteral("/f.dat"));
    if (!Poner(archivo, bytes)) return {};
    QStringList lineas;
    if (LeerLineasDeArchivo(archivo, lineas) != LecturaOpcional::Leido) return {};
    CatalogoIconos catalogo;
    const int capacidad = abcd ? CapacidadABCD : CapacidadFiguras;
    if (!LeerCatalogoIconos(archivo, carpeta, extension, capacidad, catalogo))
        return QStringLiteral("un catálogo legible no se leyó");
    if (int(catalogo.Entradas.size()) > capacidad) return QStringLiteral("más iconos que la capacidad");
    if (LineasParaGuardar(catalogo).size() != lineas.size()) return QStringLiteral("se perdieron líneas del catálogo");
    for (const EntradaIcono& e : catalogo.Entradas) EsEntradaEditor(e.Vista);
    const int n = int(catalogo.Entradas.size());
    IntercambieEntradas(catalogo, 1, n);
    if (!GuardarCatalogoIconos(catalogo)) return {};
    QStringList escritas;
    if (LeerLineasDeArchivo(archivo, escritas) != LecturaOpcional::Leido) return QStringLiteral("el catálogo escrito no se puede leer");
    if (escritas.size() != lineas.size()) return QStringLiteral("el catálogo escrito no tiene las líneas leídas");
    if (abcd) {
        CatalogoPequeno();
        for (int k = 1; k <= n && k <= 5; ++k) {
            int16_t campos = 0;
            SepareCampos(catalogo.Entradas[size_t(k - 1)].Linea, campos);
            const QString numero = CamposTexto[1];
            QString resultado;
            RevisionLineaEsquemasNumerados(catalogo, QStringLiteral("2 ") + numero + QStringLiteral(" 3/8 1 2 3 4 5"),
                                           resultado);
            NFiguraSegunDefinicion(catalogo, numero);
            LetrasUsadas(catalogo.Entradas[size_t(k - 1)].Linea);
        }
    }
    return {};
}

inline QString CatalogoFiguras(const QByteArray& bytes, const QString& trabajo) {
    return CatalogoIconos_(bytes, trabajo, false);
}
inline QString CatalogoABCD(const QByteArray& bytes, const QString& trabajo) {
    return CatalogoIconos_(bytes, trabajo, true);
}

// The figure memory: read, written back and read again; whole-number positions hold whole numbers.
inline QString UltimaFigura(const QByteArray& bytes, const QString&) {
    if (!Poner(RutaLocal(UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.fig"))), bytes)) return {};
    LeerUltimaFigura(false);
    GuardarUltimaFigura();
    LeerUltimaFigura(false);
    for (int i : {6, 16, 18, 20})
        if (ValoresUltimaFigura[size_t(i)] != float(int(ValoresUltimaFigura[size_t(i)])))
            return QStringLiteral("un valor entero de ultimo.fig no es entero");
    return {};
}
inline QString UltimoABCD(const QByteArray& bytes, const QString&) {
    if (!Poner(RutaLocal(UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimoABCD.fig"))), bytes)) return {};
    LeerUltimoABCD();
    GuardarUltimoABCD();
    LeerUltimoABCD();
    if (ValoresUltimoABCD[6] != float(int(ValoresUltimoABCD[6])))
        return QStringLiteral("el valor entero de ultimoABCD.fig no es entero");
    return {};
}

// A predefined scheme file: loaded with its folder (beside one good scheme) and read into entry 0.
inline QString EsquemaPredefinido(const QByteArray& bytes, const QString& trabajo) {
    const QString carpeta = trabajo + QStringLiteral("/esquemas");
    Poner(carpeta + QStringLiteral("/VIGA.esq"), "\"VIGA\",1,\"L\",2.5,.5,.5\r\n");
    const QString ruta = carpeta + QStringLiteral("/FUZZ.esq");
    if (!Poner(ruta, bytes)) return {};
    NumeroEsquemas = 0;
    CatalogoPequeno();
    const int leidos = CargarCarpetaEsquemas(carpeta);
    if (NumeroEsquemas < 0 || NumeroEsquemas > MaxEsquemas || leidos > MaxEsquemas)
        return QStringLiteral("más esquemas que la tabla");
    LeerArchivoEsquema(0, ruta);
    if (Esquemas[0].NumeroVariables < 0 || Esquemas[0].NumeroVariables > MaxVariablesEsquema)
        return QStringLiteral("más variables que el esquema");
    TextoConValoresEsquema(Esquemas[0].Polilinea);
    return {};
}

// The complexity tables: read, written back and read again; every count within its rows.
inline QString TablasComplejidad(const QByteArray& bytes, const QString&) {
    if (!Poner(RutaLocal(RutaComplejidades()), bytes)) return {};
    VaciarComplejidades();
    LeerComplejidades();
    QString fallo;
    const auto revisar = [&](const auto& t) {
        if (t.NumeroFilas < 0 || size_t(t.NumeroFilas) >= t.Filas.size())
            fallo = QStringLiteral("filas fuera de la tabla");
    };
    const auto todas = [&] {
        revisar(ComplejidadesBarrasEstandar);
        revisar(ComplejidadesEstribos);
        revisar(ComplejidadesGanchos);
        revisar(ComplejidadesCirculos);
        revisar(ComplejidadesEspirales);
        revisar(ComplejidadesTriangulos);
        revisar(ComplejidadesMallasEstandar);
        revisar(ComplejidadesMallasEspeciales);
        revisar(ComplejidadesMallasSuperEspeciales);
        revisar(ComplejidadesAcordeones);
        revisar(ComplejidadesChipa);
        revisar(ComplejidadesBurritos);
        revisar(ComplejidadesPolilineas);
    };
    todas();
    if (GuardarComplejidades()) {
        VaciarComplejidades();
        LeerComplejidades();
        todas();
    }
    VaciarComplejidades();
    return fallo;
}

// A ".precio" file: the first byte chooses a schedule's price record (0) or the last prices (1);
// the record or table read is written back.
inline QString ArchivoPrecio(const QByteArray& bytes, const QString& trabajo) {
    if (bytes.isEmpty()) return {};
    const QString ruta = trabajo + QStringLiteral("/precios/Ultimos.precio");
    if (!Poner(ruta, bytes.mid(1))) return {};
    RutaUltimos.clear();
    if (bytes[0] % 2 == 0) {
        DatosCotizacion registro;
        bool encontrado = false;
        LeerArchivoPrecios(ruta, registro, encontrado);
        if (registro.NumeroItems < 0 || registro.NumeroItems > MaxItemsPrecio)
            return QStringLiteral("cuenta de ítems fuera del registro");
    } else {
        RutaUltimos = ruta;
        ListaPrecios = TablaPrecios{};
        LeerPreciosUltimos(ruta);
        const TablaPrecios& t = ListaPrecios;
        if (t.NumeroPrecios < 0 || size_t(t.NumeroPrecios) >= t.Codigo.size())
            return QStringLiteral("precios fuera de la tabla");
        GrabarArchivoPrecios(-1);
        ListaPrecios = TablaPrecios{};
    }
    RutaUltimos.clear();
    return {};
}

// The price list or an items file, read into the price table from the common-data folder of
// centre 0; the items file also answers the code look-up.
inline QString ListaOItems(const QByteArray& bytes, const QString& trabajo, bool items) {
    GuardaEdicion guarda;
    const QString comunes = trabajo + QStringLiteral("/comunes");
    CentroActual = 0;
    CarpetaDatosComunes[0] = comunes;
    EdicionActiva = items ? EdicionDeLaCompilacion() : Edicion{};
    const QString nombre = items ? QStringLiteral("/ITEMSTORV.TXT") : QStringLiteral("/LISTA DE PRECIOS.TXT");
    if (!Poner(comunes + nombre, bytes)) return {};
    ListaPrecios = TablaPrecios{};
    LeerListaDePrecios();
    const TablaPrecios& t = ListaPrecios;
    QString fallo;
    if (t.NumeroPrecios < 0 || size_t(t.NumeroPrecios) >= t.Codigo.size() || t.Codigo.size() != t.Precio.size())
        fallo = QStringLiteral("precios fuera de la tabla");
    if (items) {
        Poner(comunes + QStringLiteral("/ITEMSRYWVimbre.TXT"), bytes);
        BuscarCodigoEnArchivoItems(QStringLiteral("B38-6"));
    }
    ListaPrecios = TablaPrecios{};
    CarpetaDatosComunes[0].clear();
    return fallo;
}
inline QString ListaDePrecios(const QByteArray& bytes, const QString& trabajo) {
    return ListaOItems(bytes, trabajo, false);
}
inline QString ArchivoItems(const QByteArray& bytes, const QString& trabajo) {
    return ListaOItems(bytes, trabajo, true);
}

// An ERP template: the first byte gives the number of lines its record reads (1 to 256); read into a
// record, checked, and the record joined.
inline QString PlantillaERP(const QByteArray& bytes, const QString& trabajo) {
    if (bytes.isEmpty()) return {};
    const int lineas = int(static_cast<unsigned char>(bytes[0])) + 1;
    const QString ruta = trabajo + QStringLiteral("/Estructuras/plantilla.txt");
    if (!Poner(ruta, bytes.mid(1))) return {};
    RegistroERP registro(3, QStringLiteral("previo"));
    int centros = 0;
    const bool leida = LeerPlantilla(ruta, lineas, registro, [&](int campo, const QString&) {
                           if (campo < 1 || campo > lineas) centros = -1000000;
                           ++centros;
                       }) == LecturaOpcional::Leido;
    if (centros < 0) return QStringLiteral("un campo de centro fuera del registro");
    if (leida && int(registro.size()) < lineas + 1) return QStringLiteral("el registro no tiene los campos leídos");
    RevisarPlantillas({PlantillaRequerida{ruta, lineas}});
    UnirRegistro(registro);
    return {};
}

// The vertical-label layout "Etiquetasverticales.txt", read and used to print the labels of a small
// schedule; the run must end within a bounded number of pages.
inline QString DisenoEtiquetasVerticales(const QByteArray& bytes, const QString&) {
    const QString ruta =
        RutaLocal(CarpetaPrograma() + QStringLiteral("\\scandisk\\cookies\\datos\\files\\Etiquetasverticales.txt"));
    if (!Poner(ruta, bytes)) return {};
    FormatoVertical formato;
    LeerFormatoEtiquetaVertical(ruta, formato);
    CartillaDeEtiquetas();
    IniciarEtiquetasPedido();
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasVerticales(s, 0, true, false, false);
    if (s.PageCount() > MaxPaginasEtiquetas) return QStringLiteral("demasiadas hojas de etiquetas verticales");
    return {};
}

// The mesh-label layout "Etiquetasmallas.txt" of the layout folder, used to print the labels of a
// small schedule; the run must end within a bounded number of pages.
inline QString DisenoEtiquetasMallas(const QByteArray& bytes, const QString&) {
    if (!Poner(RutaLocal(ArchivoDeDiseno(QStringLiteral("Etiquetasmallas.txt"))), bytes)) return {};
    CartillaDeEtiquetas();
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEtiquetasMallas(s, 0, true);
    if (s.PageCount() > MaxPaginasEtiquetas) return QStringLiteral("demasiadas hojas de etiquetas de mallas");
    return {};
}

// The header box layout "margenes.txt" of the layout folder, used to draw a page header.
inline QString Margenes(const QByteArray& bytes, const QString&) {
    if (!Poner(RutaLocal(ArchivoDeDiseno(QStringLiteral("margenes.txt"))), bytes)) return {};
    GuardaEdicion guarda;
    EdicionActiva = Edicion{};
    SuperficieImpresion s;
    s.StartDoc();
    QString obra;
    ImprimirCuadroDeEncabezado(s, QImage(), QStringLiteral("LINEA 1"), QStringLiteral("LINEA 2"),
                               QStringLiteral("LINEA 3"), 14, 12, 2026, obra);
    ImprimirEncabezadoPagina(s, QImage(), 0, QStringLiteral("DOC-1"));
    return {};
}

// Every routine by the name of its fuzz target.
struct Objetivo {
    const char* nombre;
    QString (*leer)(const QByteArray& bytes, const QString& trabajo);
};
inline const std::vector<Objetivo>& Objetivos() {
    static const std::vector<Objetivo> objetivos = {
        {"fuzz_catalogo_figuras", CatalogoFiguras},
        {"fuzz_catalogo_abcd", CatalogoABCD},
        {"fuzz_ultima_figura", UltimaFigura},
        {"fuzz_ultimo_abcd", UltimoABCD},
        {"fuzz_esquemas", EsquemaPredefinido},
        {"fuzz_complejidades", TablasComplejidad},
        {"fuzz_precio", ArchivoPrecio},
        {"fuzz_lista_precios", ListaDePrecios},
        {"fuzz_items", ArchivoItems},
        {"fuzz_plantillas_erp", PlantillaERP},
        {"fuzz_etiquetas_verticales", DisenoEtiquetasVerticales},
        {"fuzz_etiquetas_mallas", DisenoEtiquetasMallas},
        {"fuzz_margenes", Margenes},
    };
    return objetivos;
}

}  // namespace lectores_fuzz
