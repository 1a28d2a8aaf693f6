// The mesh-type editor by its controls' names: what it shows on opening, the fields its boxes write,
// the name grid, "Hacer Principal", the Enter chain, the focus after a refused record and the details.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <functional>

#include "Ayudas.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Mallas.h"
#include "catalogos/PermisosMallas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "editores/EdicionBarras.h"
#include "editores/EdicionMallas.h"
#include "editores/FormaEditarMalla.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/GrillaWidget.h"

namespace {

// Every test starts from emptied catalogues and schedule, a default edition, metric units and one
// mesh type in Mallas[1] for the editor to open on; TearDown empties the catalogues again so no
// test's globals reach the next one.
class FormaEditarMallaPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        EdicionActiva = Edicion();
        PesoEnLibras = false;
        LongitudEnPies = false;
        // Mallas[1] gets no sheet sizes of its own, so the opening test can see the catalogue-wide
        // sizes set below fill the editor's size boxes.
        TipoMalla& m = Mallas[1];
        m.Nomenclatura[1] = QStringLiteral("Q188");
        m.Nomenclatura[2] = QStringLiteral("Q-188");
        m.DiametroLongitudinal = 6;
        m.DiametroTransversal = 6;
        m.SeparacionLongitudinal = 0.15f;
        m.SeparacionTransversal = 0.15f;
        m.PesoPorMetroCuadrado = 3;
        // 9999 is what the opening test reads in TextoMallasPorPaquete, and what the abandon check
        // at the end of CadaCajaEscribeSuCampo expects to survive.
        m.MallasPorPaquete = 9999;
        NumeroMallas = 1;
        // MallaEditada points the editor at Mallas[1], whose main name Q188 then appears in
        // TextoNomenclatura.
        MallaEditada = 1;
        AnchoEstandarMallas = 2.35f;
        LongitudEstandarMallas = 6;
        AnchoMaximoMallas = 2.8f;
        LongitudMaximaMallas = 7;
        // With editing allowed, the diameter and name frames start enabled; the opening test turns
        // this off, together with production edition flags, to see them disabled.
        PermitirEditarMallas = true;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
    static QString Caja(QWidget& f, const char* nombre) { return Control<QLineEdit>(f, nombre)->text(); }
    static QString Etiqueta(QWidget& f, const char* nombre) { return Control<QLabel>(f, nombre)->text(); }
    static GrillaWidget* Grilla(QWidget& f) { return Control<GrillaWidget>(f, "VsNomenclaturas"); }
    // The cell is made current before the model is written, so the grid's edit handling sees the
    // same row a user would have selected; column 1 holds the names.
    static void Nombrar(QWidget& e, int fila, const QString& texto) {
        GrillaWidget* g = Grilla(e);
        g->setCurrentCell(fila, 1);
        g->model()->setData(g->model()->index(fila, 1), texto);
    }
    // sendEvent delivers the key at once to the box, with the "\r" text a real Return carries, so
    // the focus move can be checked without running an event loop.
    static void Enter(QWidget* caja) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(caja, &tecla);
    }
};

TEST_F(FormaEditarMallaPrueba, AlAbrirCompletaLosTamanosYMuestraLosNombres) {
    FormaEditarMalla e;
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Edición de mallas electrosoldadas"));
    // Sizes the type does not give take the catalogue's sizes and the transport limits; Fy 0 is 420.
    EXPECT_EQ(Caja(e, "TextoAnchoestandar"), QStringLiteral("2.35"));
    EXPECT_EQ(Caja(e, "TextoLongitudEstandar"), QStringLiteral("6"));
    EXPECT_EQ(Caja(e, "TextoAnchoMaximofabricacion"), QStringLiteral("2.8"));
    EXPECT_EQ(Caja(e, "TextoLongitudMaximafabricacion"), QStringLiteral("7"));
    EXPECT_EQ(Caja(e, "TextoAnchoMaximoTransporte"), QStringLiteral("2.5"));
    EXPECT_EQ(Caja(e, "TextoLongitudMaximaTransporte"), QStringLiteral("12"));
    EXPECT_EQ(Caja(e, "TextoFy"), QStringLiteral("420"));
    // Values below 1 show no leading zero: the type's 0.15 appears as ".15".
    EXPECT_EQ(Caja(e, "TextoSeparacionLongitudinal"), QStringLiteral(".15"));
    EXPECT_EQ(Caja(e, "TextoMallasPorPaquete"), QStringLiteral("9999"));
    EXPECT_EQ(Caja(e, "TextoNomenclatura"), QStringLiteral("Q188"));
    // Mallas[0] is the working copy the editor fills while open, and it already has the transport
    // length; Mallas[1] on the next line is still untouched.
    EXPECT_FLOAT_EQ(Mallas[0].LongitudMaximaTransporte, 12);
    EXPECT_FLOAT_EQ(Mallas[1].AnchoEstandar, 0);  // the type itself waits for acceptance
    EXPECT_EQ(Etiqueta(e, "LabelSeparacionLongitudinal"), QStringLiteral("Separación acero longitudinal (m)"));
    EXPECT_EQ(Etiqueta(e, "LabelAnchoMaximoTransporte"), QStringLiteral("Ancho máximo transporte(m)"));
    EXPECT_EQ(Etiqueta(e, "LabelW"), QStringLiteral("W en kg/m2 basado en una malla estándar"));
    // The name grid: titles, the row numbers 1 to 30 and the names.
    GrillaWidget* g = Grilla(e);
    ASSERT_EQ(g->Rows(), 31);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Malla"));
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Nombre"));
    EXPECT_EQ(g->TextMatrix(30, 0), QStringLiteral("30"));
    // Grid row i shows Nomenclatura[i], so row 2 holds the Q-188 set in SetUp and row 3, which has
    // no name, is empty.
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("Q-188"));
    EXPECT_EQ(g->TextMatrix(3, 1), QString());
    // Outside the editions that use them, the units, the standard and the weight command are hidden.
    EXPECT_TRUE(Control<QLineEdit>(e, "TextoUnidadReferenciaEstandar")->isHidden());
    EXPECT_TRUE(Control<QGroupBox>(e, "FrameNorma")->isHidden());
    EXPECT_TRUE(Control<QPushButton>(e, "BotonRecalcularW")->isHidden());
    EXPECT_TRUE(Control<QGroupBox>(e, "FrameDiametros")->isEnabled());
    EXPECT_TRUE(Control<QGroupBox>(e, "Frame4")->isEnabled());

    // The three edition flags and the withdrawn permission are changed together, so this second
    // form checks their combined effect only, not which flag shows or locks which control.
    EdicionActiva.EdicionLibreriasPorCentro = true;
    EdicionActiva.Quillon = true;
    EdicionActiva.EdicionProduccion = true;
    PermitirEditarMallas = false;
    FormaEditarMalla otra;
    EXPECT_FALSE(Control<QLineEdit>(otra, "TextoUnidadReferenciaSuperEspecial")->isHidden());
    EXPECT_FALSE(Control<QGroupBox>(otra, "FrameNorma")->isHidden());
    EXPECT_FALSE(Control<QPushButton>(otra, "BotonRecalcularW")->isHidden());
    // Types shown without changing them: no geometry and no names.
    EXPECT_FALSE(Control<QGroupBox>(otra, "FrameDiametros")->isEnabled());
    EXPECT_FALSE(Control<QGroupBox>(otra, "Frame4")->isEnabled());
    // Frame3, the details frame of the last test, stays enabled even when geometry and names are
    // locked.
    EXPECT_TRUE(Control<QGroupBox>(otra, "Frame3")->isEnabled());
}

TEST_F(FormaEditarMallaPrueba, CadaCajaEscribeSuCampo) {
    // Each case types into one box and reads one field of the working copy Mallas[0] back as text,
    // so numeric and text fields are compared the same way.
    struct Caso {
        const char* caja;
        const char* tecleado;
        std::function<QString(const TipoMalla&)> campo;
        const char* esperado;
    };
    // Generic over the member's type, so one helper serves integer and float fields; going through
    // double, QString::number prints 12 as "12" and 3.25 as "3.25".
    auto numero = [](auto TipoMalla::*f) { return [f](const TipoMalla& m) { return QString::number(double(m.*f)); }; };
    auto texto = [](QString TipoMalla::*f) { return [f](const TipoMalla& m) { return m.*f; }; };
    // The expected values trace the boxes' rules: storage flags end as 0 or 1 (3 gives 1, -2 gives
    // 0, 0.5 gives 0, 1.5 gives 1); per package, 0 gives 9999, -12.7 gives 12 and 40000 stops at
    // 32767; lengths lose their sign; unit texts end as four characters ("und" becomes "und ",
    // "tonelada" becomes "tone", and "kilos" reads back as "KGS ").
    const Caso casos[] = {
        {"TextoBodegaEstandar", "3", numero(&TipoMalla::BodegaEstandar), "1"},
        {"TextoBodegaEstandar", "-2", numero(&TipoMalla::BodegaEstandar), "0"},
        {"TextoBodegaEspecial", "0.5", numero(&TipoMalla::BodegaEspecial), "0"},
        {"TextoBodegaSuperespecial", "1.5", numero(&TipoMalla::BodegaSuperespecial), "1"},
        {"TextoMallasPorPaquete", "0", numero(&TipoMalla::MallasPorPaquete), "9999"},
        {"TextoMallasPorPaquete", "-12.7", numero(&TipoMalla::MallasPorPaquete), "12"},
        {"TextoMallasPorPaquete", "40000", numero(&TipoMalla::MallasPorPaquete), "32767"},
        {"TextoCantidadEspeciales", "7.9", numero(&TipoMalla::CantidadEspeciales), "7"},
        {"TextoAnchoMaximoTransporte", "-2.4", numero(&TipoMalla::AnchoMaximoTransporte), "2.4"},
        {"TextoLongitudMinimafabricacion", "-1.5", numero(&TipoMalla::LongitudMinimaFabricacion), "1.5"},
        {"TextoW", "3.25", numero(&TipoMalla::PesoPorMetroCuadrado), "3.25"},
        {"TextoUnidadReferenciaEstandar", "kilos", texto(&TipoMalla::UnidadReferenciaEstandar), "KGS "},
        {"TextoUnidadReferenciaEspecial", "und", texto(&TipoMalla::UnidadReferenciaEspecial), "und "},
        {"TextoUnidadReferenciaSuperEspecial", "tonelada", texto(&TipoMalla::UnidadReferenciaSuperEspecial), "tone"},
        {"TextoReferenciaSuperEspecial", "R-9", texto(&TipoMalla::ReferenciaSuperEspecial), "R-9"},
        {"TextoNorma", "NTC 2289", texto(&TipoMalla::Norma), "NTC 2289"},
    };
    // One form serves every case, so cases on the same box run in table order and each reads what
    // its own typing left.
    FormaEditarMalla e;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.caja << " «" << c.tecleado << "»");
        Teclear(e, QString::fromLatin1(c.caja), QString::fromUtf8(c.tecleado));
        EXPECT_EQ(c.campo(Mallas[0]), QString::fromUtf8(c.esperado));
    }
    // The three flags.
    Control<QCheckBox>(e, "ChSoloEnDimensionesEstandar")->click();
    // Ticking stores -1 and unticking stores 0.
    EXPECT_EQ(Mallas[0].SoloEnDimensionesEstandar, -1);
    Control<QCheckBox>(e, "ChPermitirEdicionDiametros")->click();
    EXPECT_EQ(Mallas[0].PermitirEdicionDiametros, -1);
    Control<QCheckBox>(e, "ChPermitirEdicionDiametros")->click();
    EXPECT_EQ(Mallas[0].PermitirEdicionDiametros, 0);
    // Unticking the diameter permission disables the diameter frame at once.
    EXPECT_FALSE(Control<QGroupBox>(e, "FrameDiametros")->isEnabled());
    // Abandoning leaves the type as it was.
    Pulsar(e, "ComAbandonar");
    EXPECT_FALSE(EdicionAceptada);
    // Mallas[1] still has its original storage and package values although Mallas[0] was changed,
    // so abandoning drops the working copy.
    EXPECT_EQ(Mallas[1].BodegaEstandar, 0);
    EXPECT_EQ(Mallas[1].MallasPorPaquete, 9999);
}

TEST_F(FormaEditarMallaPrueba, LaGrillaDeNombresYHacerPrincipal) {
    // A line of the open schedule uses the second name.
    ElementoCartilla& el = Elementos(0, 1);
    // A counted element of group 0 whose line names Q-188 makes that name in use, so renaming grid
    // row 2 must be refused.
    el.Nombre = QStringLiteral("L-1");
    el.NumeroLineas = 1;
    el.Lineas[1] = QStringLiteral("2 Q-188 4 3");
    NumeroElementos[0] = 1;
    FormaEditarMalla e;
    GrillaWidget* g = Grilla(e);
    // The answer to the refusal message is queued before the edit that shows it.
    dialogos.ResponderMensaje(vbOK);
    Nombrar(e, 2, QStringLiteral("OTRO"));
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("La nomenclatura  Q-188   está siendo usada en   L-1    Y no puede ser modificada"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("Q-188"));
    // A new name in an empty row, cleaned.
    Nombrar(e, 3, QStringLiteral(" malla fi 6 "));
    // Cleaning removes the spaces, uppercases the text and turns "fi" into "ø": " malla fi 6 "
    // becomes "MALLAø6".
    EXPECT_EQ(g->TextMatrix(3, 1), QStringLiteral("MALLAø6"));
    EXPECT_EQ(Mallas[0].Nomenclatura[3], QStringLiteral("MALLAø6"));
    // "Hacer Principal" on an empty row does nothing; on a filled row the two names change places.
    g->setCurrentCell(7, 1);
    Pulsar(e, "cOMhACERpRINCIPAL");
    EXPECT_EQ(Caja(e, "TextoNomenclatura"), QStringLiteral("Q188"));
    g->setCurrentCell(3, 1);
    Pulsar(e, "cOMhACERpRINCIPAL");
    EXPECT_EQ(Caja(e, "TextoNomenclatura"), QStringLiteral("MALLAø6"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("MALLAø6"));
    EXPECT_EQ(g->TextMatrix(3, 1), QStringLiteral("Q188"));
    // The swap lives only in the working copy until acceptance: Mallas[1] still has Q188 as its
    // main name.
    EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("Q188"));
    // Accepted, the type takes the names.
    Teclear(e, "TextoFy", QStringLiteral("500"));
    Pulsar(e, "cOMsALIR");
    EXPECT_TRUE(EdicionAceptada);
    // On acceptance the names reach Mallas[1] in their swapped places.
    EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("MALLAø6"));
    EXPECT_EQ(Mallas[1].Nomenclatura[3], QStringLiteral("Q188"));
}

TEST_F(FormaEditarMallaPrueba, EnterPasaDeCajaEnCaja) {
    struct Caso {
        const char* desde;
        const char* hacia;
        bool produccion;
    };
    const Caso casos[] = {
        {"TextoDiametroLongitudinal", "TextoSeparacionLongitudinal", false},
        {"TextoSeparacionLongitudinal", "TextoDiametroTransversal", false},
        {"TextoDiametroTransversal", "TextoSeparacionTransversal", false},
        {"TextoSeparacionTransversal", "TextoW", false},
        {"TextoW", "TextoW", false},  // only production editions go on to the references
        {"TextoW", "TextoReferenciaEstandar", true},
        {"TextoReferenciaEstandar", "TextoReferenciaEspecial", false},
        {"TextoReferenciaEspecial", "TextoReferenciaSuperEspecial", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        EdicionActiva.EdicionProduccion = c.produccion;
        FormaEditarMalla e;
        // The form must be shown and active for setFocus and focusWidget to report focus;
        // processEvents lets the activation land before the key is sent.
        e.show();
        QApplication::setActiveWindow(&e);
        QApplication::processEvents();
        QLineEdit* desde = Control<QLineEdit>(e, QString::fromLatin1(c.desde));
        desde->setFocus();
        Enter(desde);
        ASSERT_NE(e.focusWidget(), nullptr);
        EXPECT_EQ(e.focusWidget()->objectName(), QString::fromLatin1(c.hacia));
        // Abandoning each form leaves the type unchanged before the next case builds its own form.
        Pulsar(e, "ComAbandonar");
    }
}

TEST_F(FormaEditarMallaPrueba, ElPesoSeCompletaAlEntrarYElDatoRechazadoTomaElFoco) {
    // A weight of 0 is the missing weight that entering the weight box fills in.
    Mallas[1].PesoPorMetroCuadrado = 0;
    FormaEditarMalla e;
    e.show();
    QApplication::setActiveWindow(&e);
    QApplication::processEvents();
    // Entering the weight box fills in a missing weight; a typed one stays.
    Control<QLineEdit>(e, "TextoW")->setFocus();
    QApplication::processEvents();
    const QString w = Caja(e, "TextoW");
    // Only the format of the filled weight is checked: a positive number with five decimals, not
    // its value.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]*\\.[0-9]{5}$")).match(w).hasMatch()) << w.toStdString();
    EXPECT_GT(Mallas[0].PesoPorMetroCuadrado, 0);
    Control<QLineEdit>(e, "TextoFy")->setFocus();
    Teclear(e, "TextoW", QStringLiteral("3"));
    // Focus leaves the box and comes back after typing 3, showing that a typed weight is not
    // recomputed on the next entry.
    Control<QLineEdit>(e, "TextoFy")->setFocus();
    Control<QLineEdit>(e, "TextoW")->setFocus();
    EXPECT_EQ(Caja(e, "TextoW"), QStringLiteral("3"));

    // A refused record: its message, and the box of the rule takes the focus.
    struct Caso {
        const char* caja;
        const char* tecleado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"TextoDiametroTransversal", "9.1", "El diámetro transversal no puede ser mayor a 9.0 mm"},
        {"TextoDiametroLongitudinal", "3.5", "Los diámetros no pueden ser de 3.5 mm"},
        {"TextoFy", "0", "Error en la resistencia Fy"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        // Each case first restores valid diameters and Fy, so its one bad value is the only fault
        // present and its message is the last one shown.
        Teclear(e, "TextoDiametroLongitudinal", QStringLiteral("6"));
        Teclear(e, "TextoDiametroTransversal", QStringLiteral("6"));
        Teclear(e, "TextoFy", QStringLiteral("420"));
        Teclear(e, QString::fromLatin1(c.caja), QString::fromUtf8(c.tecleado));
        // Focus is moved to TextoW before accepting, so the check below shows the refused box
        // takes the focus back rather than simply keeping it.
        Control<QLineEdit>(e, "TextoW")->setFocus();
        dialogos.ResponderMensaje(vbOK);
        Pulsar(e, "cOMsALIR");
        EXPECT_EQ(dialogos.TextosMostrados().last(), QString::fromUtf8(c.mensaje));
        // A refused record leaves the editor open.
        EXPECT_TRUE(e.isVisible());
        ASSERT_NE(e.focusWidget(), nullptr);
        EXPECT_EQ(e.focusWidget()->objectName(), QString::fromLatin1(c.caja));
    }
    Pulsar(e, "ComAbandonar");
}

TEST_F(FormaEditarMallaPrueba, MasDetallesEnsanchaLaVentana) {
    FormaEditarMalla e;
    QPushButton* detalles = Control<QPushButton>(e, "ComDetalles");
    EXPECT_EQ(detalles->text(), QStringLiteral("mas detalles"));
    // Widths are written as a quotient by 15: 6700 / 15 is 446 and 12000 / 15 is 800 pixels.
    EXPECT_EQ(e.width(), 6700 / 15);
    QWidget* marco = Control<QGroupBox>(e, "Frame3");
    // Narrow, the details lie beyond the window's edge.
    EXPECT_GE(marco->x(), e.width());
    const QString capturas = QCoreApplication::applicationDirPath() + QStringLiteral("/capturas");
    QDir().mkpath(capturas);
    // The grabs go to a "capturas" folder beside the test program, which mkpath creates if it is
    // missing.
    EXPECT_TRUE(e.grab().save(capturas + QStringLiteral("/editor_malla.png")));
    detalles->click();
    EXPECT_EQ(detalles->text(), QStringLiteral("menos detalles"));
    EXPECT_EQ(e.width(), 12000 / 15);
    // Widened, Frame3's right edge falls inside the window.
    EXPECT_LE(marco->x() + marco->width(), e.width());
    EXPECT_TRUE(e.grab().save(capturas + QStringLiteral("/editor_malla_detalles.png")));
    detalles->click();
    EXPECT_EQ(detalles->text(), QStringLiteral("mas detalles"));
    EXPECT_EQ(e.width(), 6700 / 15);
}

}  // namespace
