// The ERP structures of special joists from the joist window: one joist defined on its tab
// ("Crear estructuras") and a batch read from a comma-separated file, each written as the four
// item-creation files of a new dated folder in the ERP input folder. The window is opened from the
// main window's menu over the shipped sample; controls are found by object name; dialogs scripted.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "EntornoVentanasEspeciales.h"
#include "elementos/FormaJoist.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/PlantillasERP.h"
#include "especiales/Joist.h"
#include "plataforma/Rutas.h"

namespace {

// The bill-of-materials record of the joist kind laid out with separators, for centre 1, so that a
// record reads: number R code | centre | position | component | weight quantity date | marks | 27 |
const char* const LineasRegistro[28] = {
    "KESTRA numero",
    "\"R\"",
    "CENTRO_OPERACIONES 1",
    "\"\"",
    "\"\"",
    "\"\"",
    "\"\"",
    "KESTRA item",
    "\"|\"",
    "\"\"",
    "KESTRA centro",
    "\"|\"",
    "KESTRA posicion",
    "\"|\"",
    "KESTRA componente",
    "\"\"",
    "\"|\"",
    "KESTRA peso",
    "KESTRA cantidad",
    "KESTRA fecha",
    "\"|\"",
    "\"\"",
    "\"\"",
    "\"t\"",
    "\"tt\"",
    "\"|\"",
    "KESTRA marca",
    "\"|\"",
};

// One component of a bill of materials as read back: the item, the component, the item's weight
// and the component's quantity.
struct Componente {
    QString item, componente, peso, cantidad;
    bool operator==(const Componente&) const = default;
};
void PrintTo(const Componente& c, std::ostream* os) {
    *os << c.item.toStdString() << " / " << c.componente.toStdString() << " / " << c.peso.toStdString() << " / "
        << c.cantidad.toStdString();
}

class EstructurasJoist : public VentanaEspecial {
protected:
    void SetUp() override {
        VentanaEspecial::SetUp();
        erp = QDir(CarpetaTemporal()).filePath(QStringLiteral("erp"));
        QDir().mkpath(erp);
        CarpetaERPEntrada = erp;
        const QDate hoy = QDate::currentDate();
        base = erp + QStringLiteral("/Joist_%1_%2_%3").arg(hoy.day()).arg(hoy.month()).arg(hoy.year());
        FechaEstructuras = FechaDeCartilla{};
    }
    void TearDown() override {
        EdicionActiva.EdicionComponentesJoist = componentesGuardado_;
        CarpetaERPEntrada.clear();
        VentanaEspecial::TearDown();
        VaciarTablasJoist();
    }
    // The sample open, components A11 (angle L1.5 of 1.1 kg/m) and V56 (bar VL3/8 of 0.56 kg/m), the
    // joist window on its special-joists tab, and the bill-of-materials templates of the joist folder
    // replaced by small ones that are easy to read back.
    FormaJoist* Abrir() {
        if (AbrirEjemplo() == nullptr) return nullptr;
        Escribir(QDir(programa).filePath(QStringLiteral("COMPONENTES BASICOS.csv")),
                 "ITEM,REFERENCIA,DESCRIPCION,UNIDAD,BODEGA,COSTO,PESO\r\n"
                 "A11,L1.5,ANGULO DE CORDON,ML,1,0,1.1\r\n"
                 "V56,VL3/8,VARILLA DE ONDA,ML,1,0,0.56\r\n"
                 "C00,SIN,SIN PESO,ML,1,0,0\r\n");
        VaciarTablasJoist();
        EdicionActiva.EdicionComponentesJoist = true;
        plantillas = RutaLocal(CarpetaPlantillas(TipoEstructura::Joist));
        Escribir(plantillas + QStringLiteral("/EstructuraListaDeMaterialesCabecera.txt"),
                 "KESTRA\r\n\"CAB\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
        Escribir(plantillas + QStringLiteral("/EstructuraListaDeMaterialesPie.txt"),
                 "KESTRA\r\n\"PIE\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
        QByteArray registro;
        for (const char* l : LineasRegistro) registro += QByteArray(l) + "\r\n";
        Escribir(plantillas + QStringLiteral("/EstructuraListaDeMateriales.txt"), registro);
        auto* f = AbrirDesdeElMenu<FormaJoist>("calculojoist", "FormaJoist");
        if (f == nullptr) return nullptr;
        EXPECT_TRUE(f->SSTab1->isTabEnabled(3));
        f->SSTab1->setCurrentIndex(3);
        EXPECT_TRUE(f->Command3->isEnabled());
        EXPECT_TRUE(f->Command4->isEnabled());
        dialogos.Limpiar();
        return f;
    }
    static void Escribir(const QString& ruta, const QByteArray& texto) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(texto);
    }
    static QString Leer(const QString& ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll());
    }
    // The body records of a bill of materials, in order.
    static std::vector<Componente> Componentes(const QString& carpeta) {
        std::vector<Componente> c;
        const QStringList lineas = Leer(carpeta + QStringLiteral("/Materiales.txt")).split(QStringLiteral("\r\n"));
        for (const QString& l : lineas) {
            const QStringList p = l.split(QLatin1Char('|'));
            if (p.size() < 7) continue;
            EXPECT_EQ(p[1], QStringLiteral("001"));
            c.push_back({p[0].mid(8).trimmed(), p[3].trimmed(), p[4].left(19), p[4].mid(19, 16)});
        }
        return c;
    }
    // The folders of the ERP input folder.
    QStringList Carpetas() const { return QDir(erp).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }
    static bool CuatroArchivos(const QString& carpeta) {
        return QDir(carpeta).entryList(QDir::Files, QDir::Name) ==
               QStringList({"Criterios.txt", "Items.txt", "Materiales.txt", "Parametros.txt"});
    }
    // Answers the open-file dialog with a batch file of the given text, then `mensajes` message
    // boxes, and runs the batch command.
    void Lote(FormaJoist* f, const QByteArray& texto, qsizetype mensajes) {
        const QString ruta = QDir(CarpetaTemporal()).filePath(QStringLiteral("joist.csv"));
        Escribir(ruta, texto);
        dialogos.ResponderArchivo(ruta);
        for (qsizetype k = 0; k < mensajes; ++k) dialogos.ResponderMensaje(vbOK);
        Clic(f->Command4);
    }

    QString erp, base, plantillas;

private:
    bool componentesGuardado_ = EdicionActiva.EdicionComponentesJoist;
};

// Angle A11 of 12.2 m (13.42 kg) and bar V56 of 15 m (8.4 kg): 21.82 kg; with 2.5 % waste 13.76 and
// 8.61, and 0.34 + 0.21 of waste. The reference keeps its blanks, and its quote cannot end the
// quoted field of the joist line. A second run makes a folder of its own.
TEST_F(EstructurasJoist, UnJoistEspecialEnUnaCarpetaNuevaCadaVez) {
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    Poner(f, "TextoReferencia", "J ESP \"1");
    Poner(f, "TextoLongitud", "6");
    Elegir(f, "ComboAnguloItem0", "A11");
    Poner(f, "TextoAnguloCantidad0", "12.2");
    Elegir(f, "ComboBarraItem0", "V56");
    Poner(f, "TextoBarraCantidad0", "15");
    Clic(f->Command3);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    ASSERT_EQ(Carpetas(), QStringList{QFileInfo(base).fileName()});
    EXPECT_TRUE(CuatroArchivos(base));
    const QString item = QStringLiteral("J ESP \"1"), peso = QStringLiteral("00000000000021.8200");
    const std::vector<Componente> esperado{
        {item, QStringLiteral("L1.5"), peso, QStringLiteral("000000013.760000")},
        {item, QStringLiteral("VL3/8"), peso, QStringLiteral("000000008.610000")},
        {item, QStringLiteral("CHATFIG"), peso, QStringLiteral("000000000.550000")},
    };
    EXPECT_EQ(Componentes(base), esperado);
    EXPECT_TRUE(Leer(base + QStringLiteral("/Items.txt")).contains(QStringLiteral("Joist J ESP ''1 L=")));
    EXPECT_EQ(FechaEstructuras.Dia, QDate::currentDate().day());
    EXPECT_EQ(FechaEstructuras.Mes, QDate::currentDate().month());
    EXPECT_EQ(FechaEstructuras.Ano, QDate::currentDate().year());

    Clic(f->Command3);
    EXPECT_EQ(Carpetas(), (QStringList{QFileInfo(base).fileName(), QFileInfo(base).fileName() + "-1"}));
    EXPECT_TRUE(CuatroArchivos(base + QStringLiteral("-1")));
    EXPECT_EQ(Componentes(base + QStringLiteral("-1")), esperado);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

// A missing reference or a length that is not a positive number as a whole: its message, the focus
// on its box, nothing written.
TEST_F(EstructurasJoist, ReferenciaYLongitudDelJoistEspecial) {
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* referencia;
        const char* longitud;
        const char* mensaje;
        QLineEdit* caja;
    };
    const Caso casos[] = {
        {"", "6", "Falta la referencia", f->TextoReferencia},
        {"J1", "0", "La longitud es incorrecta", f->TextoLongitud},
        {"J1", "-2", "La longitud es incorrecta", f->TextoLongitud},
        {"J1", "", "La longitud es incorrecta", f->TextoLongitud},
        {"J1", "abc", "La longitud es incorrecta", f->TextoLongitud},
        {"J1", "5.3m", "La longitud es incorrecta", f->TextoLongitud},
    };
    for (const Caso& c : casos) {
        f->ComSalir->setFocus();
        Poner(f, "TextoReferencia", c.referencia);
        Poner(f, "TextoLongitud", c.longitud);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        Clic(f->Command3);
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QString::fromLatin1(c.mensaje)}) << c.longitud;
        EXPECT_EQ(f->window()->focusWidget(), c.caja) << c.longitud;
    }
    EXPECT_TRUE(Carpetas().isEmpty());
}

// When the dated folder and all of "-1" to "-1000" exist, no earlier folder is written over; without
// an ERP input folder nothing is written either.
TEST_F(EstructurasJoist, NingunaCarpetaAnteriorSeReusa) {
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    Poner(f, "TextoReferencia", "J1");
    Poner(f, "TextoLongitud", "6");
    Elegir(f, "ComboAnguloItem0", "A11");
    Poner(f, "TextoAnguloCantidad0", "2");
    QDir().mkpath(base);
    for (int k = 1; k <= 1000; ++k) QDir().mkpath(base + QStringLiteral("-%1").arg(k));
    dialogos.ResponderMensaje(vbOK);
    Clic(f->Command3);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("Ya existen las carpetas ") + base + QStringLiteral(" a ") + base +
                          QStringLiteral("-1000; no se crearon las estructuras")});
    EXPECT_TRUE(QDir(base + QStringLiteral("-1000")).isEmpty());
    EXPECT_EQ(Carpetas().size(), 1001);

    CarpetaERPEntrada.clear();
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    Clic(f->Command3);
    EXPECT_EQ(
        dialogos.TextosMostrados(),
        QStringList{QString::fromUtf8("No está definida la carpeta de entrada del ERP en el directorio de datos")});
}

// A writer that stops has said why; the folder it was writing goes with what it held.
TEST_F(EstructurasJoist, UnaFallaNoDejaLaCarpeta) {
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    Poner(f, "TextoReferencia", "J1");
    Poner(f, "TextoLongitud", "6");
    Elegir(f, "ComboAnguloItem0", "A11");
    Poner(f, "TextoAnguloCantidad0", "2");
    for (const char* plantilla : {"EstructuraItem.txt", "EstructuraListaDeMateriales.txt"}) {
        ASSERT_TRUE(QFile::remove(plantillas + QLatin1Char('/') + QString::fromLatin1(plantilla)));
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        Clic(f->Command3);
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1) << plantilla;
        EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QString::fromLatin1(plantilla))) << plantilla;
        EXPECT_TRUE(Carpetas().isEmpty()) << plantilla;
    }
}

// Three blocks: the first with four components (three angles and a bar), the second with one (none
// of the first block's), the third with one. Angles 12.2 and 3 m of A11 and 15 m of V56, bar 2 m of
// V56: 13.42 + 3.3 + 8.4 + 1.12 kg, waste 0.34 + 0.08 + 0.21 + 0.03; 10 m of A11: 11 kg, waste 0.28;
// 8 m of V56: 4.48 kg, waste 0.11.
TEST_F(EstructurasJoist, TresJoistDeUnArchivo) {
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    Lote(f,
         "J1\r\n6\r\nA11,12.2\r\nA11,3\r\nV56,15\r\nV56,2\r\n"
         "J ESP 2\r\n5.30\r\nA11,10\r\n"
         "J3\r\n4\r\nV56,8\r\n",
         1);
    ASSERT_EQ(dialogos.Mostrados().size(), 2);
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, QStringLiteral("Abrir Archivo con multiples joist"));
    EXPECT_EQ(dialogos.TextosMostrados()[1],
              QStringLiteral("Se han creado las estructuras para  3 joist en la carpeta ") + base);
    ASSERT_EQ(Carpetas(), QStringList{QFileInfo(base).fileName()});
    EXPECT_TRUE(CuatroArchivos(base));
    const auto c = [](const char* item, const char* componente, const char* peso, const char* cantidad) {
        return Componente{QString::fromLatin1(item), QString::fromLatin1(componente), QString::fromLatin1(peso),
                          QString::fromLatin1(cantidad)};
    };
    const std::vector<Componente> esperado{
        c("J1", "L1.5", "00000000000026.2400", "000000013.760000"),
        c("J1", "L1.5", "00000000000026.2400", "000000003.380000"),
        c("J1", "VL3/8", "00000000000026.2400", "000000008.610000"),
        c("J1", "VL3/8", "00000000000026.2400", "000000001.150000"),
        c("J1", "CHATFIG", "00000000000026.2400", "000000000.660000"),
        c("J ESP 2", "L1.5", "00000000000011.0000", "000000011.280000"),
        c("J ESP 2", "CHATFIG", "00000000000011.0000", "000000000.280000"),
        c("J3", "VL3/8", "00000000000004.4800", "000000004.590000"),
        c("J3", "CHATFIG", "00000000000004.4800", "000000000.110000"),
    };
    EXPECT_EQ(Componentes(base), esperado);
    // The quotes of the joist line keep a reference with blanks as one field.
    EXPECT_TRUE(Leer(base + QStringLiteral("/Items.txt")).contains(QStringLiteral("Joist J ESP 2 L=")));
    EXPECT_EQ(FechaEstructuras.Ano, QDate::currentDate().year());
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
}

// The batch's edge cases: what is shown, and how many joists are written (-1: no folder at all).
TEST_F(EstructurasJoist, CasosDelArchivoDeJoist) {
    FormaJoist* f = Abrir();
    ASSERT_NE(f, nullptr);
    QByteArray cincuentaYUno;
    for (int k = 1; k <= 51; ++k) cincuentaYUno += "J" + QByteArray::number(k) + "\r\n3\r\nA11,2\r\n";
    struct Caso {
        const char* nombre;
        QByteArray texto;
        QStringList mensajes;
        int joist;
    };
    const QString creadas = QStringLiteral("Se han creado las estructuras para ");
    const Caso casos[] = {
        {"siete componentes", "J1\r\n3\r\nA11,1\r\nA11,1\r\nA11,1\r\nV56,1\r\nV56,1\r\nV56,1\r\nV56,1\r\n", {}, -1},
        {"renglón en blanco", "J1\r\n3\r\nA11,2\r\n\r\nJ2\r\n3\r\nA11,2\r\n", {creadas + " 1 joist en la carpeta "}, 1},
        {"longitud cero", "J1\r\n0\r\nA11,2\r\n", {"La longitud del joist debe ser mayor que cero"}, -1},
        {"longitud no numérica", "J1\r\nseis\r\nA11,2\r\n", {}, -1},
        {"componente de longitud cero",
         "J1\r\n3\r\nA11,2\r\nJ2\r\n3\r\nV56,0\r\n",
         {QString::fromUtf8("El siguiente renglón es incorrecto  V56,0")},
         -1},
        {"item desconocido", "J1\r\n3\r\nX99,2\r\n", {QString::fromUtf8("No se encontró el item X99")}, -1},
        {"item sin peso", "J1\r\n3\r\nC00,2\r\n", {QString::fromUtf8("No se encontró el item C00")}, -1},
        {"archivo vacío", "", {}, -1},
        {"51 bloques",
         cincuentaYUno,
         {"Solo se pueden hacer hasta 50 joist", creadas + " 50 joist en la carpeta "},
         50},
    };
    for (const Caso& c : casos) {
        QDir(base).removeRecursively();
        dialogos.Limpiar();
        Lote(f, c.texto, c.mensajes.size());
        QStringList mostrados = dialogos.TextosMostrados().mid(1);
        if (c.joist > 0 && !mostrados.isEmpty() && mostrados.last().endsWith(base)) mostrados.last().chop(base.size());
        EXPECT_EQ(mostrados, c.mensajes) << c.nombre;
        EXPECT_TRUE(dialogos.Inesperados().isEmpty()) << c.nombre;
        if (c.joist < 0) {
            EXPECT_TRUE(Carpetas().isEmpty()) << c.nombre;
            continue;
        }
        EXPECT_TRUE(CuatroArchivos(base)) << c.nombre;
        EXPECT_EQ(Componentes(base).size(), size_t(2 * c.joist)) << c.nombre;
    }
    // No file chosen: nothing happens.
    QDir(base).removeRecursively();
    dialogos.Limpiar();
    dialogos.ResponderArchivo(QString());
    Clic(f->Command4);
    EXPECT_EQ(dialogos.Mostrados().size(), 1);
    EXPECT_TRUE(Carpetas().isEmpty());
}

}  // namespace
