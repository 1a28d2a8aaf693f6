#include "editores/FormaEditarMalla.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogos/AyudasQt.h"
#include "catalogos/ImportarMallas.h"
#include "catalogos/Mallas.h"
#include "editores/EdicionBarras.h"
#include "editores/EdicionMallas.h"
#include "entorno/Edicion.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

namespace {
QLineEdit* Caja(const char* nombre, QWidget* padre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}
float Numero(const QLineEdit* caja) {
    return static_cast<float>(Val(caja->text()));
}
TipoMalla& Copia() {
    return Mallas[0];
}
}  // namespace

FormaEditarMalla::FormaEditarMalla(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaEditarMalla"));
    setWindowTitle(QStringLiteral("Editar malla"));
    setModal(true);
    auto* todo = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    TextoNomenclatura = Caja("TextoNomenclatura", this);
    TextoDiametroLongitudinal = Caja("TextoDiametroLongitudinal", this);
    TextoSeparacionLongitudinal = Caja("TextoSeparacionLongitudinal", this);
    TextoDiametroTransversal = Caja("TextoDiametroTransversal", this);
    TextoSeparacionTransversal = Caja("TextoSeparacionTransversal", this);
    TextoW = Caja("TextoW", this);
    TextoFy = Caja("TextoFy", this);
    TextoAnchoestandar = Caja("TextoAnchoestandar", this);
    TextoLongitudEstandar = Caja("TextoLongitudEstandar", this);
    campos->addRow(QStringLiteral("Nomenclatura"), TextoNomenclatura);
    campos->addRow(QStringLiteral("Diámetro longitudinal (mm)"), TextoDiametroLongitudinal);
    campos->addRow(QStringLiteral("Separación longitudinal"), TextoSeparacionLongitudinal);
    campos->addRow(QStringLiteral("Diámetro transversal (mm)"), TextoDiametroTransversal);
    campos->addRow(QStringLiteral("Separación transversal"), TextoSeparacionTransversal);
    campos->addRow(QStringLiteral("Peso por m2"), TextoW);
    campos->addRow(QStringLiteral("Fy (MPa)"), TextoFy);
    campos->addRow(QStringLiteral("Ancho estándar"), TextoAnchoestandar);
    campos->addRow(QStringLiteral("Longitud estándar"), TextoLongitudEstandar);
    todo->addLayout(campos);
    ChFabricacionEspecial = new QCheckBox(QStringLiteral("Fabricación ESPECIAL"), this);
    ChFabricacionEspecial->setObjectName(QStringLiteral("ChFabricacionEspecial"));
    ChPermitirEdicionDiametros = new QCheckBox(QStringLiteral("Permitir Edición de diámetros"), this);
    ChPermitirEdicionDiametros->setObjectName(QStringLiteral("ChPermitirEdicionDiametros"));
    todo->addWidget(ChFabricacionEspecial);
    todo->addWidget(ChPermitirEdicionDiametros);
    auto* botones = new QHBoxLayout;
    BotonRecalcularW = new QPushButton(QStringLiteral("Recalcular W"), this);
    BotonRecalcularW->setObjectName(QStringLiteral("BotonRecalcularW"));
    cOMsALIR = new QPushButton(QStringLiteral("Aceptar"), this);
    cOMsALIR->setObjectName(QStringLiteral("cOMsALIR"));
    ComAbandonar = new QPushButton(QStringLiteral("Abandonar"), this);
    ComAbandonar->setObjectName(QStringLiteral("ComAbandonar"));
    for (QPushButton* b : {BotonRecalcularW, cOMsALIR, ComAbandonar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    todo->addLayout(botones);

    // Each box writes its field of the working copy as it changes.
    auto guardar = [this](QLineEdit* caja, float TipoMalla::*campo) {
        connect(caja, &QLineEdit::textChanged, this,
                [campo](const QString& t) { Copia().*campo = static_cast<float>(Val(t)); });
    };
    guardar(TextoDiametroLongitudinal, &TipoMalla::DiametroLongitudinal);
    guardar(TextoSeparacionLongitudinal, &TipoMalla::SeparacionLongitudinal);
    guardar(TextoDiametroTransversal, &TipoMalla::DiametroTransversal);
    guardar(TextoSeparacionTransversal, &TipoMalla::SeparacionTransversal);
    guardar(TextoW, &TipoMalla::PesoPorMetroCuadrado);
    guardar(TextoFy, &TipoMalla::Fy);
    guardar(TextoAnchoestandar, &TipoMalla::AnchoEstandar);
    guardar(TextoLongitudEstandar, &TipoMalla::LongitudEstandar);
    connect(TextoNomenclatura, &QLineEdit::editingFinished, this, [this] {
        QString t = TextoNomenclatura->text();
        t.replace(QLatin1Char('"'), QStringLiteral("''"));
        t = t.trimmed().toUpper().remove(QLatin1Char(' ')).replace(QStringLiteral("FI"), QStringLiteral("ø"));
        const QString anterior = Copia().Nomenclatura[1];
        if (t.isEmpty()) {
            if (!anterior.isEmpty()) MsgBox(QStringLiteral("La primera nomenclatura no puede ser eliminada"));
            TextoNomenclatura->setText(anterior);
            return;
        }
        TextoNomenclatura->setText(t);
        const int16_t k = BuscarNomenclaturaMallaRepetida(t, MallaEditada);
        if (k > 0) {
            MsgBox(QStringLiteral("La nomenclatura  ") + t + QStringLiteral("   está siendo usada en ") +
                   Mallas[size_t(k)].Nomenclatura[1]);
            return;
        }
        Copia().Nomenclatura[1] = t;
    });
    connect(ChFabricacionEspecial, &QCheckBox::toggled, this, [](bool v) { Copia().FabricacionEspecial = v ? -1 : 0; });
    connect(ChPermitirEdicionDiametros, &QCheckBox::toggled, this,
            [](bool v) { Copia().PermitirEdicionDiametros = v ? -1 : 0; });
    connect(BotonRecalcularW, &QPushButton::clicked, this, [this] { calculepesomalla(true); });
    connect(cOMsALIR, &QPushButton::clicked, this, &FormaEditarMalla::cOMsALIR_Click);
    connect(ComAbandonar, &QPushButton::clicked, this, &FormaEditarMalla::ComAbandonar_Click);

    // The working copy starts from the type edited; a new type takes the catalogue's sizes.
    const int k = std::clamp<int>(MallaEditada, 1, MaxMallas);
    Copia() = Mallas[size_t(k)];
    if (k > NumeroMallas) {
        Copia().AnchoEstandar = AnchoEstandarMallas;
        Copia().LongitudEstandar = LongitudEstandarMallas;
        Copia().AnchoMaximoFabricacion = AnchoMaximoMallas;
        Copia().LongitudMaximaFabricacion = LongitudMaximaMallas;
        Copia().AnchoMaximoTransporte = 2.5f;
        Copia().LongitudMaximaTransporte = 12.0f;
        Copia().Fy = 420;
        Copia().FabricacionEspecial = -1;
        Copia().PermitirEdicionDiametros = -1;
    }
    LlenarDatos();
    adjustSize();
    CentrarForma(*this);
}

void FormaEditarMalla::LlenarDatos() {
    const TipoMalla m = Copia();
    TextoNomenclatura->setText(m.Nomenclatura[1]);
    TextoDiametroLongitudinal->setText(TextoPlano(m.DiametroLongitudinal));
    TextoSeparacionLongitudinal->setText(TextoPlano(m.SeparacionLongitudinal));
    TextoDiametroTransversal->setText(TextoPlano(m.DiametroTransversal));
    TextoSeparacionTransversal->setText(TextoPlano(m.SeparacionTransversal));
    TextoW->setText(TextoPlano(m.PesoPorMetroCuadrado));
    TextoFy->setText(TextoPlano(m.Fy));
    TextoAnchoestandar->setText(TextoPlano(m.AnchoEstandar));
    TextoLongitudEstandar->setText(TextoPlano(m.LongitudEstandar));
    ChFabricacionEspecial->setChecked(m.FabricacionEspecial != 0);
    ChPermitirEdicionDiametros->setChecked(m.PermitirEdicionDiametros != 0);
}

void FormaEditarMalla::calculepesomalla(bool forzar) {
    const float dl = Numero(TextoDiametroLongitudinal);
    const float sl = Numero(TextoSeparacionLongitudinal);
    const float dt = Numero(TextoDiametroTransversal);
    const float st = Numero(TextoSeparacionTransversal);
    if (Numero(TextoAnchoestandar) <= 0) TextoAnchoestandar->setText(QStringLiteral("2.35"));
    if (Numero(TextoLongitudEstandar) <= 0) TextoLongitudEstandar->setText(QStringLiteral("6"));
    if (!forzar && !(dl > 0 && sl > 0 && dt > 0 && st > 0 && Numero(TextoW) == 0)) return;
    const float w =
        PesoMallaPorMetroCuadrado(dl, sl, dt, st, Numero(TextoAnchoestandar), Numero(TextoLongitudEstandar));
    TextoW->setText(Format(w, QStringLiteral("###0.00000")));
}

void FormaEditarMalla::cOMsALIR_Click() {
    const QString error = ErrorDatosMalla(Copia());
    if (!error.isEmpty()) {
        MsgBox(error);
        return;
    }
    const bool produccion = EdicionActiva.EdicionProduccion;
    const float ancho = produccion ? Copia().AnchoEstandar : AnchoEstandarMallas;
    const float longitud = produccion ? Copia().LongitudEstandar : LongitudEstandarMallas;
    const TipoMalla& c = Copia();
    const int16_t k = BuscarOCrearMalla(c.DiametroLongitudinal, c.SeparacionLongitudinal, c.DiametroTransversal,
                                        c.SeparacionTransversal, 0, ancho, longitud, c.Fy);
    if (k > 0 && k != MallaEditada) {
        // The data are those of another type: the editor goes on with that type.
        MsgBox(QStringLiteral("Los datos coinciden con la malla ") + Mallas[size_t(k)].Nomenclatura[1]);
        Mallas[0] = Mallas[size_t(k)];
        MallaEditada = k;
        LlenarDatos();
        return;
    }
    if (EdicionActiva.EdicionLibreriasPorCentro && k == 0) {
        Copia().BodegaEstandar = 1;
        Copia().BodegaEspecial = 1;
        Copia().BodegaSuperespecial = 1;
        Copia().FabricacionEspecial = -1;
    }
    if (Numero(TextoW) <= 0.001f) calculepesomalla(true);
    TipoMalla& destino = Mallas[size_t(std::clamp<int>(MallaEditada, 1, MaxMallas))];
    destino = Copia();
    if (!produccion) {
        destino.AnchoEstandar = AnchoEstandarMallas;
        destino.LongitudEstandar = LongitudEstandarMallas;
        destino.AnchoMaximoFabricacion = AnchoMaximoMallas;
        destino.AnchoMaximoTransporte = AnchoMaximoMallas;
        destino.LongitudMaximaFabricacion = LongitudMaximaMallas;
    }
    EdicionAceptada = true;
    accept();
}

void FormaEditarMalla::ComAbandonar_Click() {
    EdicionAceptada = false;
    reject();
}

bool MostrarFormaEditarMalla(QWidget* padre) {
    EdicionAceptada = false;
    FormaEditarMalla forma(padre);
    forma.exec();
    return EdicionAceptada;
}
